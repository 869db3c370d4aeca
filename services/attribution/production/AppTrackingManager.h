#pragma once
// The device attribution service over the attribution SDK (by default its local stand-in).
//
// Initialize(config), once: keeps the ids, makes the SDK's callback object (kept across scene
// loads), starts the SDK with the app token in the production environment, then waits (a
// frame-driven task on "AnalyticsRoutineRunner" under the services root, testing once per frame,
// at once first) for the first attribution, and mirrors it into the user properties "QV_Tracker",
// "QV_TrackerName" and "QV_UID". Later attribution changes come through the SDK's callback and
// set the same three. A second Initialize does nothing, also while the first attribution is
// still awaited.
//
// TrackEvent sends one SDK event at once: the token; the revenue only when a currency is given;
// the callback and partner parameters in pairs; the transaction and callback ids when not empty.
// A parameter list of odd length is an error in the caller: logged, and the event is not sent.
// TrackUCS sends the consent event (token ucsId, "ok" = "1" or "0"), nothing when ucsId is empty.

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "services/attribution/IAppTrackingManager.h"
#include "services/attribution/sdk/IAttributionSdk.h"
#include "services/root/CoroutineRunner.h"

namespace Vantora::Qarvel::Production {

class AppTrackingManager final : public IAppTrackingManager {
public:
    AppTrackingManager();
    explicit AppTrackingManager(std::shared_ptr<IAttributionSdk> sdk);
    ~AppTrackingManager() override;

    void Initialize(const AppTrackingManagerConfig& appTrackingManagerConfig) override;
    void TrackUCS(bool status) override;
    void TrackEvent(const AppTrackingEvent& trackingEvent) override;
    std::string GetInterstitialEventId() const override;
    std::string GetRewardedEventId() const override;
    std::string GetInterstitialOpportunityEventId() const override;
    std::string GetRewardedOpportunityEventId() const override;

    bool IsInitialized() const { return isInitilized; }

private:
    void OnAttributionChanged(const Attribution& attribution);
    void DoAfterCondition(std::function<bool()> condition, std::function<void()> action);
    void Log(const std::string&) const {}

    std::shared_ptr<IAttributionSdk> _sdk;
    bool isInitilized = false;
    bool _started = false;
    std::optional<AppTrackingManagerConfig> appTrackingManagerConfig;
    std::optional<Attribution> _firstAttribution;
    engine::Ref<CoroutineRunner> _routineObject;
    // Guards the SDK's callback against a manager that is gone.
    std::shared_ptr<AppTrackingManager*> _self;
};

}  // namespace Vantora::Qarvel::Production
