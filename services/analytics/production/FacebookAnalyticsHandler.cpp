/*
 * Forwards app events to the SDK it holds; start-up and resume share ActivateOrInit, so a resume
 * after a failed initialisation tries again.
 */
#include "services/analytics/production/FacebookAnalyticsHandler.h"

#include "engine/log/Log.h"

namespace Vantora::Qarvel::Production {

void FacebookAnalyticsHandler::ActivateOrInit() {
    if (_sdk->IsInitialized())
        _sdk->ActivateApp();
    else
        _sdk->Init([this] { InitCallback(); });
}

void FacebookAnalyticsHandler::Initialize() {
    ActivateOrInit();
}

void FacebookAnalyticsHandler::InitCallback() {
    // The completion callback carries no result, so the SDK's own state tells success from
    // failure.
    if (!_sdk->IsInitialized()) {
        engine::log::Warn("Failed to Initialize the Facebook SDK");
        return;
    }
    _sdk->ActivateApp();
    // Must follow the check above, as SetConsentStatus ignores the flag on an uninitialised SDK.
    // An empty query counts as no consent.
    SetConsentStatus(_canCollectPersonalInfo ? _canCollectPersonalInfo() : false);
}

// An early flag is not stored; InitCallback asks the query instead.
void FacebookAnalyticsHandler::SetConsentStatus(bool consent) {
    if (_sdk->IsInitialized()) _sdk->SetAdvertiserIdCollectionEnabled(consent);
}

bool FacebookAnalyticsHandler::Ready() const {
    if (_sdk->IsInitialized()) return true;
    engine::log::Warn("Facebook Analytics not initialized");
    return false;
}

void FacebookAnalyticsHandler::SendEvent(const std::string& eventName) {
    if (Ready()) _sdk->LogAppEvent(eventName, std::nullopt, {});
}

void FacebookAnalyticsHandler::SendEvent(const std::string& label, const EventParameters& parameters,
                                         std::optional<float> value) {
    if (Ready()) _sdk->LogAppEvent(label, value, parameters);
}

void FacebookAnalyticsHandler::OnApplicationPause(bool paused) {
    if (!paused) ActivateOrInit();
}

}  // namespace Vantora::Qarvel::Production
