/*
 * Runs the life of a remote configuration: start-up from the cached one, a fetch with a deadline
 * and retries, the switch to the fetched one, and later fetches during play. Initialize leads to
 * StartUpContinuation, which gathers the attributes, subscribes to the answer and sends the
 * request; OnFetchCompleted or DeadlineTask then decides what is applied. The flags
 * _fetchInFlight, _startUpFetch, _delayed and _isFetchingCompleted tie these steps together, and
 * FetchingCompleted tells listeners the outcome. The typed reads answer from CurrentConfig
 * throughout.
 */
#include "remoteconfig/RCManager.h"

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "remoteconfig/IPLocation.h"
#include "remoteconfig/RCDefaultValues.h"
#include "services/ads/utility/QarvelUtilityManager.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "services/root/Qarvel.h"
#include "services/userproperties/FirebaseUserProperties.h"

namespace OrvikConfig {

namespace {

constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

// Writes the form that ParseUtc reads back, in whole seconds and in UTC, so a change of the
// device's time zone does not shift the stored login time.
std::string FormatUtc(std::time_t time) {
    std::tm tm{};
    gmtime_r(&time, &tm);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

std::optional<std::time_t> ParseUtc(const std::string& text) {
    std::tm tm{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm);
    // Text left over after the "Z" is refused as well as text that does not match; timegm then
    // reads the fields as UTC, where mktime would take them as local time.
    if (end == nullptr || *end != '\0') return std::nullopt;
    return timegm(&tm);
}

std::time_t NowUtc() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace

// --- Typed reads ------------------------------------------------------------------------------

std::string RCManager::GetStringSetting(std::string_view key, std::string_view defaultValue) {
    // The first arrow reaches the optional inside the wrapper and the second, after Get(), reaches
    // the configuration inside the optional, so has_value() must be tested first.
    return CurrentConfig->has_value() ? CurrentConfig.Get()->GetString(key, defaultValue)
                                      : std::string(defaultValue);
}
bool RCManager::GetBoolSetting(std::string_view key, bool defaultValue) {
    return CurrentConfig->has_value() ? CurrentConfig.Get()->GetBool(key, defaultValue) : defaultValue;
}
int RCManager::GetIntSetting(std::string_view key, int defaultValue) {
    return CurrentConfig->has_value() ? CurrentConfig.Get()->GetInt(key, defaultValue) : defaultValue;
}
float RCManager::GetFloatSetting(std::string_view key, float defaultValue) {
    return CurrentConfig->has_value() ? CurrentConfig.Get()->GetFloat(key, defaultValue) : defaultValue;
}
std::int64_t RCManager::GetLongSetting(std::string_view key, std::int64_t defaultValue) {
    return CurrentConfig->has_value() ? CurrentConfig.Get()->GetLong(key, defaultValue) : defaultValue;
}

std::string RCManager::ResponseTimeSegment(float seconds) {
    // Written as a negated comparison so that NaN also ends up as "0", along with zero and
    // negative times.
    if (!(seconds > 0.0f)) return "0";
    const double quarters = static_cast<double>(seconds) / 0.25;
    // One character per quarter second, starting at '1': 0.1 s gives '1' and 0.6 s gives 2.4
    // quarters, hence '3'. From 77 quarters (19.25 s) on it stays at '~', which keeps the
    // character printable and the cast to int in range.
    const int code = quarters >= static_cast<double>('~' - '1') ? '~' : '1' + static_cast<int>(quarters);
    return std::string(1, static_cast<char>(code));
}

// --- Tasks ------------------------------------------------------------------------------------

engine::Task RCManager::WaitThenRun(std::function<bool()> condition, std::function<void()> action) {
    co_await engine::WaitUntil(condition);
    if (action) action();
}

// When the condition already holds, the action runs inside this call, before it returns; otherwise
// a task owned by this component waits for it.
void RCManager::DoAfterCondition(std::function<bool()> condition, std::function<void()> action) {
    if (condition()) {
        if (action) action();
        return;
    }
    engine::StartTask(*this, WaitThenRun(std::move(condition), std::move(action)));
}

engine::TaskHandle RCManager::WaitWhileConditionAndDo(std::function<void()> action) {
    // The lambda captures nothing and takes its data as parameters, because parameters are kept in
    // the coroutine's frame while captures would vanish with the temporary lambda at its first
    // suspension.
    return engine::StartTask(*this, [](RCManager& self, std::function<void()> run) -> engine::Task {
        co_await engine::WaitUntil([&self] { return self._configUpdated; });
        co_await engine::WaitForFixedUpdate{};
        if (run) run();
    }(*this, std::move(action)));
}

// --- Start-up ---------------------------------------------------------------------------------

void RCManager::Initialize(RCClientSetup clientSetup) {
    Vantora::Qarvel::IPLocation::IPLocation::FetchCountry(*this);
    Vantora::Qarvel::QarvelUtilityManager::SetInterstitialShowGapSource(
        [] { return RCDefaultValues::InterstitialShowGap(); });
    // Must be filled before any apply or fetch, since the functions set up below dereference it.
    _clientSetup.emplace(std::move(clientSetup));
    FetchingCompleted.Subscribe(*this, [](bool) { _isFetchingCompleted = true; });
    _applySettings = [this](bool isStartupApply) {
        // While _isAppStartFetch is set, the second argument is false and the game keys are
        // applied. A start-up apply leaves the flag alone; the first other apply clears it, so
        // later ones pass true.
        _clientSetup->ApplyConfiguration(isStartupApply, !_isAppStartFetch);
        if (!isStartupApply) _isAppStartFetch = false;
    };
    RemoteConfigService::Initialize();
    _isRemoteConfigInited = [] { return RemoteConfigService::IsInitialized(); };
    // Requested ahead of StartUpContinuation because WaitWhileConditionAndDo holds a fetched
    // configuration back until _configUpdated is set.
    DoAfterCondition(_isRemoteConfigInited, [this] { _configUpdated = true; });
    DoAfterCondition(_isRemoteConfigInited, [this] { StartUpContinuation(); });
}

void RCManager::StartUpContinuation() {
    // An empty assignment id marks a first session; there is then no cached configuration to use,
    // and the typed reads fall back to their defaults.
    _isFirstSession = RemoteConfigService::AppConfig().assignmentId().empty();
    InCacheConfigId = engine::PlayerPrefs::GetString(ConfigIdKey, "FirstTime");
    UsingConfigId = InCacheConfigId.Get();
    if (_isFirstSession) {
        CurrentConfig = std::nullopt;
    } else {
        CurrentConfig = std::optional<RuntimeConfig>(RemoteConfigService::AppConfig());
    }
    _fetchInFlight = true;
    _startUpFetch = true;
    OverrideAttributes([this] {
        SaveLastLogin();
        if (_setDefaultOrCachedOnStartAlways) _applySettings(true);
        // Kept apart from the fetch subscription, so that an answer arriving after the deadline is
        // still measured even when DeadlineTask has dropped the other one.
        _responseTimeSubscription = RemoteConfigService::FetchCompleted.Subscribe(
            [this](const ConfigResponse& response) { ReportResponseTime(response); });
        SubscribeFetch();
        _fetchConfigs = [this] {
            // Cleared before every request, retries included; the listener set in Initialize sets
            // it again when FetchingCompleted is raised.
            _isFetchingCompleted = false;
            RemoteConfigService::FetchConfigs(_clientSetup->userAttributes().ToJson(),
                                              _clientSetup->appAttributes.ToJson());
        };
        engine::StartTask(*this, DeadlineTask());
        _fetchConfigs();
    });
}

void RCManager::OverrideAttributes(std::function<void()> onComplete) {
    // Shared by the answer and the time-out task, so whichever comes second finds it true and does
    // nothing.
    auto answered = std::make_shared<bool>(false);
    engine::Ref<RCManager> self(*this);
    // Runs once, on the main thread: the first of the answer and the time-out.
    std::function<void(std::string)> answer = [self, answered, onComplete](std::string advertisingId) {
        if (*answered || !self) return;
        *answered = true;
        RCManager& manager = *self;
        auto& attributes = manager._clientSetup->appAttributes;
        attributes.CGI = !advertisingId.empty() && advertisingId != kZeroAdvertisingId ? 1 : 0;
        Vantora::Qarvel::FirebaseUserProperties::SetQV_CGI(attributes.CGI);
        attributes.CurrentConfigID = engine::PlayerPrefs::GetString(ConfigIdKey, "FirstTime");
        attributes.IsFirstSession = manager._isFirstSession;
        const std::time_t now = NowUtc();
        // With no stored login the default is the present time, which gives 0 days. The caller's
        // SaveLastLogin must run after this read, or the difference would always be about zero.
        const auto lastLogin = ParseUtc(engine::PlayerPrefs::GetString(LastLoginKey, FormatUtc(now)));
        const double seconds = lastLogin ? std::difftime(now, *lastLogin) : 0.0;
        // Whole days only: 36 hours are 129600 s, or 1.5 days, and give 1. An unreadable stored
        // time or a clock that was set back gives 0.
        attributes.DaysPassedFromLastLogin = seconds > 0 ? static_cast<int>(seconds / 86400.0) : 0;
        auto root = Vantora::Qarvel::Qarvel::Instance();
        attributes.BuildNumber = root ? root->EditorRetrievedDataAsset()->BuildNumber() : -1;
        onComplete();
    };
    engine::StartTask(*this, AdvertisingIdTimeoutTask(answered, answer));
    if (*answered) return;
    const AdvertisingIdQuery& query = AdvertisingIdSource.Get();
    // The poster is taken here, on the calling thread, so that a query answering on another thread
    // only posts its id and the attributes are written on the main thread.
    auto poster = engine::World::Current().Dispatcher().GetPoster();
    auto fromAnyThread = [poster, answer](std::string id) {
        poster.Post([answer, id = std::move(id)] { answer(id); });
    };
    if (query) {
        query(fromAnyThread);
    } else {
        fromAnyThread("");
    }
}

engine::Task RCManager::AdvertisingIdTimeoutTask(std::shared_ptr<bool> answered,
                                                 std::function<void(std::string)> answer) {
    co_await engine::WaitForSecondsRealtime(_advertisingIdTimeout);
    if (!*answered) {
        engine::log::Info("Remote config: no advertising id after {} s; the fetch goes with CGI 0",
                          _advertisingIdTimeout);
        answer("");
    }
}

void RCManager::SubscribeFetch() {
    _fetchSubscription = RemoteConfigService::FetchCompleted.Subscribe(
        [this](const ConfigResponse& response) { OnFetchCompleted(response); });
}

engine::Task RCManager::DeadlineTask() {
    _delayed = false;
    _delayTrackingStartTime = engine::Time::UnscaledTime();
    co_await engine::WaitForSecondsRealtime(_acceptableDelayTimeForFetchingConfig);
    // The fetch has already ended, in success or failure, so the deadline has nothing left to do.
    if (_isFetchingCompleted) co_return;
    _delayed = true;
    // Without a start-up apply nothing has been applied yet, so the start-up fetch is abandoned
    // and the configuration at hand goes into use. Otherwise the subscription stays, and a late
    // answer can still arrive.
    if (!_setDefaultOrCachedOnStartAlways) {
        _fetchSubscription.Reset();
        // A successful answer may already be waiting for its fixed update; stopping that task
        // keeps it from running a second apply after the one below.
        engine::StopTask(_takeIntoUseTask);
        _fetchInFlight = false;
        _startUpFetch = false;
        _applySettings(false);
    }
    FetchingCompleted.Raise(false);
}

// --- Responses --------------------------------------------------------------------------------

void RCManager::OnFetchCompleted(const ConfigResponse& response) {
    switch (response.status) {
        case ConfigRequestStatus::Success:
            // The switch is put off until a fixed update, so it does not happen inside the
            // service's callback.
            _takeIntoUseTask = WaitWhileConditionAndDo([this] { TakeFetchedConfigIntoUse(); });
            _fetchSubscription.Reset();
            return;
        case ConfigRequestStatus::None:
        case ConfigRequestStatus::Failed:
        case ConfigRequestStatus::Pending:
            // Pending and None are treated like a failure. Counting from 0 with a limit of 2, the
            // request goes out three times before giving up; the subscription stays in place
            // between tries.
            if (_tryCount < _tryFetchingAgainOnFailCount) {
                ++_tryCount;
                _fetchConfigs();
                return;
            }
            break;
    }
    _fetchSubscription.Reset();
    const bool startUp = _startUpFetch;
    // Otherwise a success of a later in-game fetch would be reported as a response time counted
    // from start-up.
    if (startUp) _responseTimeSubscription.Reset();
    // The start-up fetch failed for good: without the start-up apply nothing would be applied in
    // this run (and the ad SDK never started), so the cached or built-in configuration goes now.
    // No fetched configuration has been applied yet, and this apply does not count as one: the
    // first successful fetch of the run still applies the game keys.
    if (startUp && !_delayed && !_setDefaultOrCachedOnStartAlways)
        _clientSetup->ApplyConfiguration(false, false);
    EndFetch(false);
}

void RCManager::TakeFetchedConfigIntoUse() {
    // After a missed deadline the session keeps the configuration it already uses. The new id is
    // still stored below, the apply runs with the old values, and listeners are told false.
    if (!_delayed) {
        CurrentConfig = std::optional<RuntimeConfig>(RemoteConfigService::AppConfig());
        UsingConfigId = GetStringSetting("ConfigID", "FAILED");
    }
    SaveConfigID();
    _applySettings(false);
    EndFetch(!_delayed);
}

void RCManager::EndFetch(bool fresh) {
    // The flags are cleared before the event is raised, so a listener may call InGameFetch
    // straight away without being turned down.
    _fetchInFlight = false;
    _startUpFetch = false;
    FetchingCompleted.Raise(fresh);
}

void RCManager::ReportResponseTime(const ConfigResponse& response) {
    if (response.status != ConfigRequestStatus::Success) return;
    _responseTimeSubscription.Reset();
    const float t = engine::Time::UnscaledTime() - _delayTrackingStartTime;
    Vantora::Qarvel::EventParameters parameters;
    parameters.Add("rsp_time", Vantora::Qarvel::EventValue(static_cast<double>(t)));
    parameters.Add("segment_0_25", Vantora::Qarvel::EventValue(ResponseTimeSegment(t)));
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters("RC_ResponseTime", std::move(parameters),
                                                                  false);
}

// --- In-game fetch ----------------------------------------------------------------------------

void RCManager::InGameFetch() {
    DoAfterCondition(_isRemoteConfigInited, [this] {
        // _fetchConfigs is set only once the start-up attributes are complete, so an empty
        // function means that start-up is not that far yet.
        if (!_fetchConfigs) {
            engine::log::Info("Remote config: in-game fetch skipped, the start-up fetch is not prepared yet");
            return;
        }
        if (_fetchInFlight) {
            engine::log::Info("Remote config: in-game fetch skipped, a fetch is in flight");
            return;
        }
        // Set before the attributes are gathered, because the advertising id may arrive much later
        // and a second call in that time must be refused.
        _fetchInFlight = true;
        OverrideAttributes([this] {
            SaveLastLogin();
            SubscribeFetch();
            _fetchConfigs();
        });
    });
}

// --- Stored values ----------------------------------------------------------------------------

void RCManager::SaveLastLogin() {
    engine::PlayerPrefs::SetString(LastLoginKey, FormatUtc(NowUtc()));
}

void RCManager::SaveConfigID() {
    // Reads the service's configuration and not CurrentConfig, so a configuration that came too
    // late for this session is still the one named as cached at the next start.
    engine::PlayerPrefs::SetString(ConfigIdKey, RemoteConfigService::AppConfig().GetString("ConfigID", ""));
}

}  // namespace OrvikConfig
