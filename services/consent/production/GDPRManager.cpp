/*
 * Sits between the consent flow and the SDK, relaying the SDK's events through its own and turning
 * a show request into load-then-show when needed. The handlers capture this, so their
 * subscriptions are kept as members.
 */
#include "services/consent/production/GDPRManager.h"

#include "services/consent/StoredConsent.h"
#include "services/consent/sdk/LocalConsentSdk.h"

namespace Vantora::Qarvel::Production {

GDPRManager::GDPRManager(std::shared_ptr<IConsentSdk> sdk)
    : _sdk(sdk ? std::move(sdk) : std::make_shared<LocalConsentSdk>()) {
    _sdkLoaded = _sdk->ConsentDialogLoaded().Subscribe([this] { OnSdkDialogLoaded(); });
    _sdkFailed =
        _sdk->ConsentDialogFailed().Subscribe([this](std::string reason) { _dialogFailed.Raise(reason); });
    _sdkShown = _sdk->ConsentDialogShown().Subscribe([this] { _dialogShown.Raise(); });
    _sdkChanged = _sdk->ConsentStatusChanged().Subscribe(
        [this](Consent::Status old, Consent::Status now, bool canCollect) {
            _statusChanged.Raise(old, now, canCollect);
        });
}

bool GDPRManager::QV_GDPR_CONSENT() {
    return StoredConsent::Get();
}

void GDPRManager::SetQV_GDPR_CONSENT(bool canCollect) {
    StoredConsent::Set(canCollect);
}

void GDPRManager::ShowConsentDialog() {
    if (_sdk->IsConsentDialogLoaded()) {
        _sdk->ShowConsentDialog();
    } else {
        // Set before the load is requested, so that a load reported inside that call already finds
        // the wish.
        _showConsentImmediately = true;
        _sdk->LoadConsentDialog();
    }
}

void GDPRManager::OnSdkDialogLoaded() {
    if (_showConsentImmediately) {
        // Cleared before the show, because ShowConsentDialog sets it again if the SDK still says
        // the dialog is not loaded.
        _showConsentImmediately = false;
        ShowConsentDialog();
    }
    // Raised after the show, so listeners may find the dialog already on the screen.
    _dialogLoaded.Raise();
}

void GDPRManager::GrantConsent() {
    SetQV_GDPR_CONSENT(true);
    _sdk->GrantConsent();
}

void GDPRManager::RevokeConsent() {
    SetQV_GDPR_CONSENT(false);
    _sdk->RevokeConsent();
}

}  // namespace Vantora::Qarvel::Production
