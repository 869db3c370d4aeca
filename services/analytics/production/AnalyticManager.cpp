/*
 * Wraps event, property and pause calls in closures and passes them to Gate, so immediate and held
 * delivery run the same code against the backend handlers. Initialize has to run before anything
 * held can go out: OnStartupProgress opens the gate once both start-up flags are set, then
 * FlushHeld empties the queue. SetConsentStatus and the two DoAfter methods bypass the gate, and
 * the DoAfter methods need the host object that Initialize creates.
 */
#include "services/analytics/production/AnalyticManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tasks/Tasks.h"
#include "services/analytics/NoPlatformErrors.h"
#include "services/analytics/sdk/LocalAnalyticsSdks.h"
#include "services/root/Qarvel.h"
#include "services/userproperties/FirebaseUserAnalytics.h"

namespace Vantora::Qarvel::Production {

namespace {

template <class T, class Local>
std::shared_ptr<T> OrLocal(std::shared_ptr<T> sdk) {
    return sdk ? std::move(sdk) : std::make_shared<Local>();
}

// An empty pointer must not reach UseSdk, because it would clear an SDK already installed. The
// result is read back from FirebaseManager so that the handler sends to the same object whose
// dependency check the manager runs.
std::shared_ptr<IEventSdk> EventSdk(std::shared_ptr<IEventSdk> sdk) {
    if (sdk) FirebaseManager::UseSdk(sdk);
    return FirebaseManager::Sdk();
}

// A value outside the enumeration matches no case in the switches below, so this test is what lets
// the parameter form report it.
bool KnownPlatform(AnalyticPlatform p) {
    return p == AnalyticPlatform::GameAnalytics || p == AnalyticPlatform::Firebase ||
           p == AnalyticPlatform::Facebook;
}

// The functions are taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first suspension.
engine::Task WaitThenRun(std::function<bool()> condition, std::function<void()> action) {
    co_await engine::WaitUntil(condition);
    if (action) action();
}

engine::Task WaitSecondsThenRun(float secs, std::function<void()> action) {
    co_await engine::WaitForSeconds(secs);
    if (action) action();
}

}  // namespace

// The default consent query is kept as a function, so the answer is read when the app-events SDK
// finishes initialising, not at construction.
AnalyticManager::AnalyticManager(AnalyticsSdks sdks)
    : _gameAnalyticsHandler(OrLocal<IDesignEventSdk, LocalDesignEventSdk>(std::move(sdks.designEvents))),
      _firebaseAnalyticsHandler(EventSdk(std::move(sdks.events))),
      _facebookAnalyticsHandler(
          OrLocal<IAppEventsSdk, LocalAppEventsSdk>(std::move(sdks.appEvents)),
          sdks.canCollectPersonalInfo ? std::move(sdks.canCollectPersonalInfo) : std::function<bool()>([] {
              return Qarvel::CanCollectPersonalInfo();
          })) {}

AnalyticManager::~AnalyticManager() = default;

void AnalyticManager::Initialize() {
    if (_initializeCalled) return;
    _initializeCalled = true;

    engine::Ref<Qarvel> root = Qarvel::Instance();
    engine::GameObject& host =
        engine::GameObject::Create("AnalyticManagerCoroutineRunner", root ? &root->transform() : nullptr);
    _coroutineRunner = host.AddComponent<CoroutineRunner>();

    _gameAnalyticsHandler.CreateGameAnalyticsObject();
    _gameAnalyticsHandler.Initialize();

    _startupReturned = false;
    // Subscribed before the handler starts, because Initialized is raised inside its Initialize
    // when FirebaseManager has already finished.
    _firebaseInitialized = _firebaseAnalyticsHandler.Initialized.Subscribe([this] {
        _isfirebaseInited = true;
        OnStartupProgress();
    });
    // The start-up does not wait for this backend: a held call delivered before its SDK is
    // initialised is dropped there with a warning.
    _facebookAnalyticsHandler.Initialize();
    _firebaseAnalyticsHandler.Initialize();
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(0);
    _startupReturned = true;
    // Covers the case where the event backend finished during the calls above: its callback set
    // _isfirebaseInited but found _startupReturned false and opened nothing. In the usual case the
    // flag is still false here, this call returns at once, and the callback opens the gate in a
    // later frame.
    OnStartupProgress();
}

void AnalyticManager::OnStartupProgress() {
    if (isInitialized || !_startupReturned || !_isfirebaseInited) return;
    isInitialized = true;
    FlushHeld();
}

void AnalyticManager::FlushHeld() {
    _flushing = true;
    while (!_held.empty()) {
        // Taken off the queue before it runs, since the action may itself add calls to _held.
        Action action = std::move(_held.front());
        _held.pop_front();
        action();
    }
    _flushing = false;
}

void AnalyticManager::Gate(Action action) {
    if (!isEnabled) return;
    // The _flushing test keeps call order when a held action makes a gated call. With A and B
    // held, a call C made by A joins the queue behind B and runs as A, B, C; without the test C
    // would overtake B.
    if (isInitialized && !_flushing)
        action();
    else
        _held.push_back(std::move(action));
}

void AnalyticManager::SetConsentStatus(bool consentStatus) {
    _gameAnalyticsHandler.SetConsentStatus(consentStatus);
    _facebookAnalyticsHandler.SetConsentStatus(consentStatus);
    _firebaseAnalyticsHandler.SetConsentStatus(consentStatus);
}

void AnalyticManager::SendEvent(const std::string& eventName,
                                const std::vector<AnalyticPlatform>& platforms) {
    // Everything is captured by value because the closure may run frames later, when the caller's
    // arguments are gone. The same holds for the other gated calls.
    Gate([this, eventName, platforms] {
        // Tested inside the closure, so the error appears on delivery and not at all for a call
        // dropped while disabled.
        if (platforms.empty()) {
            engine::log::Error("{}", kNoPlatformForNameError);
            return;
        }
        for (const AnalyticPlatform platform : platforms) {
            switch (platform) {
                case AnalyticPlatform::GameAnalytics:
                    _gameAnalyticsHandler.SendEvent(eventName);
                    break;
                case AnalyticPlatform::Firebase:
                    _firebaseAnalyticsHandler.SendEvent(eventName);
                    break;
                case AnalyticPlatform::Facebook:
                    _facebookAnalyticsHandler.SendEvent(eventName);
                    break;
            }
        }
    });
}

void AnalyticManager::SendEvent(const std::string& eventName, float value,
                                const std::vector<AnalyticPlatform>& platforms) {
    Gate([this, eventName, value, platforms] {
        if (platforms.empty()) {
            engine::log::Error("{}", kNoPlatformForValueError);
            return;
        }
        // A backend listed twice gets the event twice.
        for (const AnalyticPlatform platform : platforms) {
            switch (platform) {
                case AnalyticPlatform::GameAnalytics:
                    _gameAnalyticsHandler.SendEvent(eventName, value);
                    break;
                case AnalyticPlatform::Firebase:
                    // The empty parameter set leaves "Value" as the only parameter: a value of 2.5
                    // is logged as "Value" = 2.5.
                    _firebaseAnalyticsHandler.SendEvent(eventName, {}, value);
                    break;
                case AnalyticPlatform::Facebook:
                    _facebookAnalyticsHandler.SendEvent(eventName, {}, value);
                    break;
            }
        }
    });
}

void AnalyticManager::SendEvent(const std::string& label, const EventParameters& parameters) {
    Gate([this, label, parameters] {
        _firebaseAnalyticsHandler.SendEvent(label, parameters);
        _facebookAnalyticsHandler.SendEvent(label, parameters);
    });
}

void AnalyticManager::SendEvent(const std::string& label, const EventParameters& parameters, float value) {
    Gate([this, label, parameters, value] {
        _firebaseAnalyticsHandler.SendEvent(label, parameters, value);
        _facebookAnalyticsHandler.SendEvent(label, parameters, value);
    });
}

void AnalyticManager::SendEvent(const std::string& label, const EventParameters& parameters,
                                const std::vector<AnalyticPlatform>& platforms) {
    Gate([this, label, parameters, platforms] {
        // An empty list sends nothing here and, unlike in the name and value forms, logs nothing.
        for (const AnalyticPlatform platform : platforms) {
            if (!KnownPlatform(platform)) {
                engine::log::Error(
                    "Qarvel - AnalyticManager -> SendEvent - unknown AnalyticPlatform {} skipped "
                    "while sending {}",
                    static_cast<int>(platform), label);
                continue;
            }
            switch (platform) {
                case AnalyticPlatform::GameAnalytics:
                    _gameAnalyticsHandler.SendEvent(label);
                    break;
                case AnalyticPlatform::Firebase:
                    _firebaseAnalyticsHandler.SendEvent(label, parameters);
                    break;
                case AnalyticPlatform::Facebook:
                    _facebookAnalyticsHandler.SendEvent(label, parameters);
                    break;
            }
        }
    });
}

// Only the event backend receives this, as a user property named by the label; its handler picks
// the bucket on delivery.
void AnalyticManager::SetCustomDimension(const std::string& label, int value, const DimensionMap& dimension) {
    Gate([this, label, value, dimension] {
        _firebaseAnalyticsHandler.SetCustomDimension(label, value, dimension);
    });
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, int value,
                                      const std::vector<int>& valueList) {
    Gate([this, propertyLabel, value, valueList] {
        _firebaseAnalyticsHandler.SetUserProperty(propertyLabel, value, valueList);
    });
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, const std::string& value) {
    Gate([this, propertyLabel, value] { _firebaseAnalyticsHandler.SetUserProperty(propertyLabel, value); });
}

void AnalyticManager::SetUserProperties(const UserPropertyList& properties) {
    Gate([this, properties] { _firebaseAnalyticsHandler.SetUserProperties(properties); });
}

// Pauses and resumes before the end of the start-up are held and replayed in order, and those made
// while analytics is disabled are lost.
void AnalyticManager::OnApplicationPause(bool paused) {
    Gate([this, paused] { _facebookAnalyticsHandler.OnApplicationPause(paused); });
}

// Independent of the enabled flag and of the end of the start-up; only the host is needed. Without
// it the action is dropped, not queued for later.
void AnalyticManager::DoAfterCondition(std::function<bool()> condition, std::function<void()> action) {
    if (!_coroutineRunner) {
        engine::log::Error(
            "Qarvel -> AnalyticManager has no task host before Initialize; the action is dropped");
        return;
    }
    engine::StartTask(*_coroutineRunner, WaitThenRun(std::move(condition), std::move(action)));
}

void AnalyticManager::DoAfterSecs(float secs, std::function<void()> action) {
    if (!_coroutineRunner) {
        engine::log::Error(
            "Qarvel -> AnalyticManager has no task host before Initialize; the action is dropped");
        return;
    }
    engine::StartTask(*_coroutineRunner, WaitSecondsThenRun(secs, std::move(action)));
}

}  // namespace Vantora::Qarvel::Production
