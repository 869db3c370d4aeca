#pragma once
// The remote-configuration manager: a component of the boot scene's surviving container (its
// tasks run on it). At start-up it waits for the service client (RemoteConfigService) to be
// ready, applies the cached configuration (or, on a first run, the built-in defaults) at once,
// then fetches a fresh one with retries under a real-time start-up deadline, and applies what
// arrives; every later new session fetches again (InGameFetch). Applying is RCClientSetup's.
//
// Start-up (Initialize, once):
//   1. the IP country lookup starts; the client initialises (reads its cache);
//   2. once the client is ready: first session = the client's configuration has no assignment
//      id; InCacheConfigId = UsingConfigId = stored "OrvikC_ConfigID" (default "FirstTime");
//      CurrentConfig = none on a first session, else the cached configuration;
//   3. the advertising id is asked for, and the attributes filled (CGI, CurrentConfigID,
//      IsFirstSession, DaysPassedFromLastLogin, BuildNumber);
//   4. "OrvikC_LastLogin" = now; with _setDefaultOrCachedOnStartAlways: a start-up apply;
//   5. the fetch goes out and the deadline clock starts.
// A response: Success is taken into use at the end of the next fixed step (once the client is
// ready): unless the deadline has passed, it becomes CurrentConfig and UsingConfigId its
// "ConfigID" ("FAILED" without one); its id is stored ("" without one) in any case; a fetched
// apply runs (game keys only for the first fetched apply of the run), then FetchingCompleted(not
// delayed). Any other status is retried at once while the run's budget of
// _tryFetchingAgainOnFailCount retries lasts (shared by all fetches of the run, never reset);
// then FetchingCompleted(false). The deadline (_acceptableDelayTimeForFetchingConfig seconds of
// real time from the fetch): if the start-up fetch has not ended, delayed = true for the rest of
// the run (no fetched configuration replaces CurrentConfig any more), and FetchingCompleted
// (false); without the start-up apply, the cached or built-in configuration is applied then as a
// fetched apply and a late response is ignored.
// "RC_ResponseTime" ("rsp_time" seconds since the fetch, "segment_0_25" the quarter-second
// bucket as '1' + quarters, "0" for t <= 0) reports the start-up fetch's first success.
//
// Choices beyond the plain sequence (each closes a way to get stuck or to mislead):
// - A start-up fetch whose every request fails still applies the cached or built-in
//   configuration: without the start-up apply, the end of the retries applies it as a fetched
//   apply (before FetchingCompleted(false)), as the deadline does, so the ad layer always
//   restarts and the ad SDK starts. Unlike the deadline's, this apply leaves the run's first
//   fetched apply to come: a later successful in-game fetch applies the game keys as well.
// - The advertising-id answer is awaited at most _advertisingIdTimeout seconds of real time
//   (1.5), then the attributes go with CGI 0, so the main scene is always reached. The answer is
//   taken in on the main thread, whichever thread gives it. The Linux build has no advertising id:
//   without an AdvertisingIdSource the answer is "".
// - "OrvikC_LastLogin" is written as ISO 8601 UTC (2026-12-26T11:20:00Z); a stored text that
//   does not parse counts as 0 days.
// - The response-time report is dropped once the start-up fetch ends without a success, so it
//   never times a later in-game fetch against the start-up clock; its bucket character stops at
//   '~' (19.25 s and more).
// - An in-game fetch while a fetch is in flight, or before the start-up has prepared the fetch,
//   is skipped with a log line (one response is never handled twice).
// - Physics steps do not run at time scale 0, so a success arriving while a meta scene holds the
//   game frozen is taken into use when time runs again.
//
// Typed reads (static): GetStringSetting, GetBoolSetting, GetIntSetting, GetFloatSetting,
// GetLongSetting (key, default): the default without a configuration in use, else the read of
// CurrentConfig (a malformed value is logged and reads as the default, RuntimeConfig.h).
//
// Editor-set fields: _tryFetchingAgainOnFailCount (5), _acceptableDelayTimeForFetchingConfig
// (2.0), _setDefaultOrCachedOnStartAlways (true), _advertisingIdTimeout (1.5); set them before
// Initialize. Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WorldStatic.h"
#include "engine/tasks/Tasks.h"
#include "remoteconfig/RCClientSetup.h"
#include "remoteconfig/client/RemoteConfigService.h"
#include "remoteconfig/client/RuntimeConfig.h"

namespace OrvikConfig {

class RCManager final : public engine::Component {
public:
    static constexpr const char* ConfigIdKey = "OrvikC_ConfigID";
    static constexpr const char* LastLoginKey = "OrvikC_LastLogin";

    // The end of a fetch; the flag tells whether a fresh configuration was taken into use.
    static inline engine::StaticEvent<bool> FetchingCompleted;
    static inline engine::StaticValue<std::optional<RuntimeConfig>> CurrentConfig{};
    static inline engine::StaticValue<std::string> InCacheConfigId{};
    static inline engine::StaticValue<std::string> UsingConfigId{};
    static bool IsFetchingCompleted() { return _isFetchingCompleted; }

    // Asks for the device's advertising id and calls the answer once, from any thread.
    using AdvertisingIdQuery = std::function<void(std::function<void(std::string)>)>;
    static inline engine::StaticValue<AdvertisingIdQuery> AdvertisingIdSource{};

    static std::string GetStringSetting(std::string_view key, std::string_view defaultValue);
    static bool GetBoolSetting(std::string_view key, bool defaultValue);
    static int GetIntSetting(std::string_view key, int defaultValue);
    static float GetFloatSetting(std::string_view key, float defaultValue);
    static std::int64_t GetLongSetting(std::string_view key, std::int64_t defaultValue);

    // Editor-set.
    int _tryFetchingAgainOnFailCount = 5;
    float _acceptableDelayTimeForFetchingConfig = 2.0f;
    bool _setDefaultOrCachedOnStartAlways = true;
    float _advertisingIdTimeout = 1.5f;

    void Initialize(RCClientSetup clientSetup);
    void InGameFetch();

    // Runs the action now when the condition holds, else in the first frame it holds.
    void DoAfterCondition(std::function<bool()> condition, std::function<void()> action);
    // Once _configUpdated holds, runs the action at the end of the next physics step (the way a
    // fetched configuration is taken into use).
    engine::TaskHandle WaitWhileConditionAndDo(std::function<void()> action);
    void OnConfigUpdated(bool) { _configUpdated = true; }

    // For tests and tools.
    int TryCount() const { return _tryCount; }
    bool IsDelayed() const { return _delayed; }
    const RCClientSetup::AppAttributes* Attributes() const {
        return _clientSetup ? &_clientSetup->appAttributes : nullptr;
    }
    // "segment_0_25" of a response time.
    static std::string ResponseTimeSegment(float seconds);

private:
    void StartUpContinuation();
    void OverrideAttributes(std::function<void()> onComplete);
    void SubscribeFetch();
    void OnFetchCompleted(const ConfigResponse& response);
    void ReportResponseTime(const ConfigResponse& response);
    void TakeFetchedConfigIntoUse();
    void EndFetch(bool fresh);
    void SaveLastLogin();
    void SaveConfigID();
    engine::Task DeadlineTask();
    engine::Task AdvertisingIdTimeoutTask(std::shared_ptr<bool> answered,
                                          std::function<void(std::string)> answer);
    engine::Task WaitThenRun(std::function<bool()> condition, std::function<void()> action);

    static inline engine::StaticValue<bool> _isFetchingCompleted{false};

    std::function<bool()> _isRemoteConfigInited = [] { return false; };
    bool _isAppStartFetch = true;
    std::function<void()> _fetchConfigs;
    std::function<void(bool)> _applySettings;
    bool _isFirstSession = false;
    int _tryCount = 0;
    bool _configUpdated = false;
    bool _delayed = false;
    float _delayTrackingStartTime = 0;
    bool _fetchInFlight = false;
    bool _startUpFetch = false;
    engine::TaskHandle _takeIntoUseTask;
    std::optional<RCClientSetup> _clientSetup;
    engine::Subscription _fetchSubscription;
    engine::Subscription _responseTimeSubscription;
};

}  // namespace OrvikConfig
