/*
 * Connects the attribution service to its SDK: it starts the SDK, copies attribution data into
 * user properties and converts events to the SDK's form. Initialize stores the ids, starts the SDK
 * with a change callback and leaves a task polling for the first attribution. The task and the
 * callback both end in the same property setter. Events go straight to the SDK without waiting for
 * that attribution. The destructor cuts off both the callback and the task, since each leads back
 * to this object.
 */
#include "services/attribution/production/AppTrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tasks/Tasks.h"
#include "services/attribution/sdk/LocalAttributionSdk.h"
#include "services/root/Qarvel.h"
#include "services/userproperties/FirebaseUserProperties.h"

namespace Vantora::Qarvel::Production {

namespace {

// Both callables are taken by value so that they live in the coroutine's frame while it is
// suspended; references to the caller's temporaries would dangle.
engine::Task WaitThenRun(std::function<bool()> condition, std::function<void()> action) {
    co_await engine::WaitUntil(condition);
    if (action) action();
}

// The list as pairs, or nullopt (logged) when its length is odd.
std::optional<std::vector<std::pair<std::string, std::string>>> Pairs(
    const std::optional<std::vector<std::string>>& list, const AppTrackingEvent& event,
    std::string_view kind) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // A list that was never made gives an empty result, not nullopt, because nullopt tells
    // TrackEvent to drop the event.
    if (!list) return pairs;
    // An even length keeps the i + 1 read below within the list. An odd length is at least 1, so
    // back() exists for the message: with key, value, key it names the last key.
    if (list->size() % 2 != 0) {
        engine::log::Error(
            "Qarvel -> attribution event {}: {} parameter \"{}\" has no value; the event is not sent",
            event.EventToken(), kind, list->back());
        return std::nullopt;
    }
    for (std::size_t i = 0; i < list->size(); i += 2) pairs.emplace_back((*list)[i], (*list)[i + 1]);
    return pairs;
}

void SetAttributionProperties(const Attribution& attribution) {
    FirebaseUserProperties::SetQV_Tracker(attribution.trackerToken);
    FirebaseUserProperties::SetQV_TrackerName(attribution.trackerName);
    FirebaseUserProperties::SetQV_UID(attribution.adid);
}

}  // namespace

AppTrackingManager::AppTrackingManager() : AppTrackingManager(std::make_shared<LocalAttributionSdk>()) {}

// A null SDK is replaced by the local one, so _sdk can be used without tests elsewhere. _self
// holds a pointer to this manager in a shared cell that the destructor clears.
AppTrackingManager::AppTrackingManager(std::shared_ptr<IAttributionSdk> sdk)
    : _sdk(sdk ? std::move(sdk) : std::make_shared<LocalAttributionSdk>()),
      _self(std::make_shared<AppTrackingManager*>(this)) {}

AppTrackingManager::~AppTrackingManager() {
    *_self = nullptr;
    // The waiting task's lambdas capture this directly, so the task must not outlive the manager.
    if (_routineObject) engine::StopAllTasks(*_routineObject);
}

void AppTrackingManager::Initialize(const AppTrackingManagerConfig& config) {
    // _started blocks a second call from the first moment, whereas isInitilized turns true only
    // when an attribution has arrived.
    if (isInitilized || _started) return;
    _started = true;
    // Stored before the SDK starts, so the token getters and TrackUCS work without waiting for the
    // attribution.
    appTrackingManagerConfig = config;

    engine::GameObject& sdkObject = engine::GameObject::Create(_sdk->ObjectName());
    engine::World::Current().DontDestroyOnLoad(sdkObject);

    AttributionSdkConfig sdkConfig;
    sdkConfig.appToken = config.appToken;
    sdkConfig.environment = "production";
    sdkConfig.suppressLogging = true;
    // The SDK is shared and may outlive this manager, so its callback holds only a weak reference.
    // It does nothing once the cell is gone or its pointer has been cleared.
    std::weak_ptr<AppTrackingManager*> self = _self;
    sdkConfig.attributionChanged = [self](const Attribution& attribution) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->OnAttributionChanged(attribution);
    };
    _sdk->Start(std::move(sdkConfig));

    DoAfterCondition(
        [this] {
            // The test keeps what it fetched, so the action below can dereference
            // _firstAttribution knowing that it is filled.
            _firstAttribution = _sdk->GetAttribution();
            return _firstAttribution.has_value();
        },
        [this] {
            SetAttributionProperties(*_firstAttribution);
            isInitilized = true;
        });
}

void AppTrackingManager::OnAttributionChanged(const Attribution& attribution) {
    SetAttributionProperties(attribution);
}

void AppTrackingManager::DoAfterCondition(std::function<bool()> condition, std::function<void()> action) {
    // The runner object is created on the first wait and reused afterwards. Without a services
    // root it is created with no parent.
    if (!_routineObject) {
        engine::Ref<Qarvel> root = Qarvel::Instance();
        engine::GameObject& host =
            engine::GameObject::Create("AnalyticsRoutineRunner", root ? &root->transform() : nullptr);
        _routineObject = host.AddComponent<CoroutineRunner>();
    }
    engine::StartTask(*_routineObject, WaitThenRun(std::move(condition), std::move(action)));
}

void AppTrackingManager::TrackUCS(bool status) {
    // Before Initialize there is no token to send, so the consent is dropped and not queued for
    // later.
    if (!appTrackingManagerConfig || appTrackingManagerConfig->ucsId.empty()) return;
    AppTrackingEvent consent(appTrackingManagerConfig->ucsId);
    consent.addCallbackParameter("ok", status ? "1" : "0");
    TrackEvent(consent);
}

void AppTrackingManager::TrackEvent(const AppTrackingEvent& trackingEvent) {
    AttributionSdkEvent event;
    event.eventToken = trackingEvent.EventToken();
    // Revenue needs both parts: an amount of 1.5 with an empty currency is left out, and the event
    // is still sent without it.
    if (!trackingEvent.Currency().empty() && trackingEvent.Revenue())
        event.revenue = std::pair(*trackingEvent.Revenue(), trackingEvent.Currency());
    auto callbacks = Pairs(trackingEvent.CallbackList(), trackingEvent, "callback");
    if (!callbacks) return;
    // Both lists are checked before anything reaches the SDK, so a malformed partner list stops
    // the whole event even when the callback list is good.
    auto partners = Pairs(trackingEvent.PartnerList(), trackingEvent, "partner");
    if (!partners) return;
    event.callbackParameters = std::move(*callbacks);
    event.partnerParameters = std::move(*partners);
    event.transactionId = trackingEvent.TransactionId();
    event.callbackId = trackingEvent.CallbackId();
    Log("TrackEvent " + event.eventToken);
    _sdk->TrackEvent(event);
}

// This getter and the three below return copies, so a caller's text does not depend on the
// manager's lifetime.
std::string AppTrackingManager::GetInterstitialEventId() const {
    return appTrackingManagerConfig ? appTrackingManagerConfig->interstitialEventId : std::string();
}

std::string AppTrackingManager::GetRewardedEventId() const {
    return appTrackingManagerConfig ? appTrackingManagerConfig->rewardedEventId : std::string();
}

std::string AppTrackingManager::GetInterstitialOpportunityEventId() const {
    return appTrackingManagerConfig ? appTrackingManagerConfig->interstitialOppEventId : std::string();
}

std::string AppTrackingManager::GetRewardedOpportunityEventId() const {
    return appTrackingManagerConfig ? appTrackingManagerConfig->rewardedOppEventId : std::string();
}

}  // namespace Vantora::Qarvel::Production
