#pragma once
// The attribution service: started once with the attribution ids, it tracks attribution events
// and hands out the event tokens of the ad shows and chances to show. One implementation lives
// in the services root's registry (Qarvel::AppTrackingManager()): the device one
// (Production::AppTrackingManager) or the offline one (Development::AppTrackingManager). The
// token getters read the configuration given to Initialize (empty texts before).

#include <string>

#include "services/attribution/AppTrackingEvent.h"
#include "services/attribution/AppTrackingManagerConfig.h"

namespace Vantora::Qarvel {

class IAppTrackingManager {
public:
    virtual ~IAppTrackingManager() = default;

    virtual void Initialize(const AppTrackingManagerConfig& appTrackingManagerConfig) = 0;
    // The consent event: "ok" = "1" (given) or "0".
    virtual void TrackUCS(bool status) = 0;
    virtual void TrackEvent(const AppTrackingEvent& trackingEvent) = 0;
    virtual std::string GetInterstitialEventId() const = 0;
    virtual std::string GetRewardedEventId() const = 0;
    virtual std::string GetInterstitialOpportunityEventId() const = 0;
    virtual std::string GetRewardedOpportunityEventId() const = 0;
};

}  // namespace Vantora::Qarvel
