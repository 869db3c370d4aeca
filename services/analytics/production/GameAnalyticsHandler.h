#pragma once
// The design-event backend's adapter: design events with or without a value, the three custom
// dimensions (bucketed, services/analytics/UserPropertyBucket.h) and the event-submission switch.

#include <memory>
#include <string>

#include "services/analytics/IAnalyticManager.h"
#include "services/analytics/sdk/IDesignEventSdk.h"

namespace Vantora::Qarvel::Production {

class GameAnalyticsHandler {
public:
    explicit GameAnalyticsHandler(std::shared_ptr<IDesignEventSdk> sdk) : _sdk(std::move(sdk)) {}

    // A scene object named as the SDK requires, kept across scene loads.
    void CreateGameAnalyticsObject();
    void Initialize() { _sdk->Initialize(); }
    void SetConsentStatus(bool consent) { _sdk->SetEnabledEventSubmission(consent); }
    void SendEvent(const std::string& eventName) { _sdk->NewDesignEvent(eventName); }
    void SendEvent(const std::string& eventName, float value) { _sdk->NewDesignEvent(eventName, value); }
    void SetCustomDimension01(int value, const DimensionMap& dimension) {
        SetCustomDimension(1, value, dimension);
    }
    void SetCustomDimension02(int value, const DimensionMap& dimension) {
        SetCustomDimension(2, value, dimension);
    }
    void SetCustomDimension03(int value, const DimensionMap& dimension) {
        SetCustomDimension(3, value, dimension);
    }

private:
    void SetCustomDimension(int slot, int value, const DimensionMap& dimension);

    std::shared_ptr<IDesignEventSdk> _sdk;
};

}  // namespace Vantora::Qarvel::Production
