#pragma once
// The app-events backend's adapter. Events go out only while the SDK reports itself initialised;
// otherwise they are dropped with the warning "Facebook Analytics not initialized".
//
// Initialize() and every resume report an app activation when the SDK is initialised, else start
// its initialisation; when that completes, the app is activated and the consent flag of the
// consent service (canCollectPersonalInfo) is applied; a failed initialisation logs "Failed to
// Initialize the Facebook SDK". A pause does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/analytics/EventParameters.h"
#include "services/analytics/sdk/IAppEventsSdk.h"

namespace Vantora::Qarvel::Production {

class FacebookAnalyticsHandler {
public:
    FacebookAnalyticsHandler(std::shared_ptr<IAppEventsSdk> sdk, std::function<bool()> canCollectPersonalInfo)
        : _sdk(std::move(sdk)), _canCollectPersonalInfo(std::move(canCollectPersonalInfo)) {}

    void Initialize();
    void SetConsentStatus(bool consent);
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& label, const EventParameters& parameters,
                   std::optional<float> value = std::nullopt);
    void OnApplicationPause(bool paused);

private:
    void ActivateOrInit();
    void InitCallback();
    bool Ready() const;

    std::shared_ptr<IAppEventsSdk> _sdk;
    std::function<bool()> _canCollectPersonalInfo;
};

}  // namespace Vantora::Qarvel::Production
