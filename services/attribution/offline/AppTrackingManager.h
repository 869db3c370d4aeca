#pragma once
// The offline attribution service: starts nothing and sends nothing. It keeps the configuration
// of its last Initialize (each call replaces it) for the token getters (empty texts before any),
// and records the events it is asked to track, so tests can see them; TrackUCS does nothing.

#include <optional>
#include <vector>

#include "services/attribution/IAppTrackingManager.h"

namespace Vantora::Qarvel::Development {

class AppTrackingManager final : public IAppTrackingManager {
public:
    void Initialize(const AppTrackingManagerConfig& config) override { appTrackingManagerConfig = config; }
    void TrackUCS(bool) override {}
    void TrackEvent(const AppTrackingEvent& trackingEvent) override { _tracked.push_back(trackingEvent); }
    std::string GetInterstitialEventId() const override { return Config().interstitialEventId; }
    std::string GetRewardedEventId() const override { return Config().rewardedEventId; }
    std::string GetInterstitialOpportunityEventId() const override { return Config().interstitialOppEventId; }
    std::string GetRewardedOpportunityEventId() const override { return Config().rewardedOppEventId; }

    const std::vector<AppTrackingEvent>& TrackedEvents() const { return _tracked; }
    void ClearRecords() { _tracked.clear(); }

private:
    const AppTrackingManagerConfig& Config() const {
        static const AppTrackingManagerConfig empty;
        return appTrackingManagerConfig ? *appTrackingManagerConfig : empty;
    }

    std::optional<AppTrackingManagerConfig> appTrackingManagerConfig;
    std::vector<AppTrackingEvent> _tracked;
};

}  // namespace Vantora::Qarvel::Development
