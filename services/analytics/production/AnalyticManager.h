#pragma once
// The device analytics service: fans every call out to the three backends (design events, the
// event backend with typed parameters and user properties, the app-events backend), each through
// its adapter over its SDK (by default the local stand-ins, services/analytics/sdk/).
//
//   call                       design events     event backend                app events
//   name form                  event             event, no parameters         event
//   value form                 event, value      event + "Value" (double)     event, value to sum
//   parameter form             -                 event, converted parameters  event, parameters
//   parameter-and-value form   -                 ... then "Value"             event, value, parameters
//   parameter form + backends  event (name)      event, converted parameters  event, parameters
//   user properties            -                 user property                -
//   OnApplicationPause         -                 -                            activation on resume
//
// The name and value forms visit the listed backends in order; an empty list is logged and sends
// nothing. A backend value outside the enumeration is skipped (with an error in the list form).
//
// Gate and hold. Every call but the consent switch is gated: while analytics is disabled it is
// dropped at once, unrecorded. While enabled it is delivered at once if the start-up has ended,
// otherwise held. Held calls wait in one queue and are delivered once, in call order, when the
// start-up ends (on the main thread, at the start of the frame in which the event backend's
// result arrives). The enabled flag is not tested again on delivery, and nothing limits the queue.
//
// Start-up (Initialize, once): a task-host object "AnalyticManagerCoroutineRunner" under the
// services root; the design-event object and SDK; the app-events backend; the event backend
// (FirebaseManager); the value milestones' start with 0 (services/userproperties/). The start-up
// has ended when the event backend's start-up has ended (successfully or not: a failed event
// backend skips its calls while the other two carry on) and Initialize has returned. Everything
// runs on the main thread, so the initialised flag is written in one place and only ever turns
// true.
//
// The consent switch acts at once, ungated: design-event submission, the app-events SDK's
// advertiser-id collection (if it is initialised), and the event backend's collection (or, before
// its start-up succeeded, kept for it).

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "services/analytics/IAnalyticManager.h"
#include "services/analytics/production/FacebookAnalyticsHandler.h"
#include "services/analytics/production/FirebaseAnalyticsHandler.h"
#include "services/analytics/production/GameAnalyticsHandler.h"
#include "services/root/CoroutineRunner.h"

namespace Vantora::Qarvel::Production {

// The SDKs behind the three backends; empty ones are the local stand-ins.
struct AnalyticsSdks {
    std::shared_ptr<IDesignEventSdk> designEvents;
    std::shared_ptr<IEventSdk> events;
    std::shared_ptr<IAppEventsSdk> appEvents;
    // Whether personal information may be collected (applied to the app-events SDK once it has
    // initialised); empty = the consent service of the services root.
    std::function<bool()> canCollectPersonalInfo;
};

class AnalyticManager final : public IAnalyticManager {
public:
    AnalyticManager() : AnalyticManager(AnalyticsSdks{}) {}
    explicit AnalyticManager(AnalyticsSdks sdks);
    ~AnalyticManager() override;

    void Initialize() override;
    bool IsInitialized() const override { return isInitialized; }
    void EnableAnalytics() override { isEnabled = true; }
    void DisableAnalytics() override { isEnabled = false; }
    bool IsEnabled() const override { return isEnabled; }
    void SetConsentStatus(bool consentStatus) override;
    void SendEvent(const std::string& eventName, const std::vector<AnalyticPlatform>& platforms) override;
    void SendEvent(const std::string& eventName, float value,
                   const std::vector<AnalyticPlatform>& platforms) override;
    void SendEvent(const std::string& label, const EventParameters& parameters) override;
    void SendEvent(const std::string& label, const EventParameters& parameters, float value) override;
    void SetCustomDimension(const std::string& label, int value, const DimensionMap& dimension) override;
    void SetCustomDimension01(int, const DimensionMap&) override {}
    void SetCustomDimension02(int, const DimensionMap&) override {}
    void SetCustomDimension03(int, const DimensionMap&) override {}
    void SetUserProperty(const std::string& propertyLabel, int value,
                         const std::vector<int>& valueList) override;
    void SetUserProperty(const std::string& propertyLabel, const std::string& value) override;
    void OnApplicationPause(bool paused) override;
    void SendEvent(const std::string& label, const EventParameters& parameters,
                   const std::vector<AnalyticPlatform>& platforms) override;
    void SetUserProperties(const UserPropertyList& properties) override;

    // Runs `action` in the first frame in which `condition` holds (at once when it already
    // does), on the task host made by Initialize.
    void DoAfterCondition(std::function<bool()> condition, std::function<void()> action);
    // Runs `action` after `secs` seconds of scaled time, on the same host.
    void DoAfterSecs(float secs, std::function<void()> action);

    // How many gated calls wait for the start-up.
    std::size_t HeldCallCount() const { return _held.size(); }

    GameAnalyticsHandler& gameAnalyticsHandler() { return _gameAnalyticsHandler; }
    FirebaseAnalyticsHandler& firebaseAnalyticsHandler() { return _firebaseAnalyticsHandler; }
    FacebookAnalyticsHandler& facebookAnalyticsHandler() { return _facebookAnalyticsHandler; }

private:
    using Action = std::function<void()>;

    void Gate(Action action);
    void OnStartupProgress();
    void FlushHeld();

    GameAnalyticsHandler _gameAnalyticsHandler;
    FirebaseAnalyticsHandler _firebaseAnalyticsHandler;
    FacebookAnalyticsHandler _facebookAnalyticsHandler;

    bool isEnabled = false;
    bool isInitialized = false;
    bool _initializeCalled = false;
    bool _startupReturned = false;
    bool _isfirebaseInited = false;
    bool _flushing = false;
    std::deque<Action> _held;
    engine::Ref<CoroutineRunner> _coroutineRunner;
    engine::Subscription _firebaseInitialized;
};

}  // namespace Vantora::Qarvel::Production
