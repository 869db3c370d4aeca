/*
 * Passes one consent answer on to storage, attribution and analytics, whether it comes from the
 * manager's event or from the start-up check. Without a manager nothing is subscribed and the
 * start-up check does nothing.
 */
#include "services/consent/ConsentFlow.h"

#include "services/consent/StoredConsent.h"

namespace Vantora::Qarvel {

ConsentFlow::ConsentFlow(std::shared_ptr<IGDPRManager> gdprManager, Hooks hooks)
    : _gdprManager(std::move(gdprManager)), _hooks(std::move(hooks)) {
    if (_gdprManager) {
        _statusChanged = _gdprManager->OnConsentStatusChanged().Subscribe(
            [this](Consent::Status old, Consent::Status now, bool canCollect) {
                OnConsentStatusChanged(old, now, canCollect);
            });
    }
}

void ConsentFlow::OnAdSdkInitialized() {
    if (!_gdprManager) return;
    if (_gdprManager->ShouldShowConsentDialog()) {
        _gdprManager->ShowConsentDialog();
        return;
    }
    OnConsentStatusChanged(Consent::Status::Unknown, Consent::Status::Unknown,
                           _gdprManager->CanCollectPersonalInfo());
}

void ConsentFlow::OnConsentStatusChanged(Consent::Status, Consent::Status, bool canCollect) {
    // Must be read before Set overwrites it. On a first run the absent flag reads true, so a
    // refusal calls TrackUCS(false), while a consent reaches only SetConsentStatus.
    const bool previous = StoredConsent::Get();
    StoredConsent::Set(canCollect);
    if (canCollect != previous && _hooks.TrackUCS) _hooks.TrackUCS(canCollect);
    if (_hooks.SetConsentStatus) _hooks.SetConsentStatus(canCollect);
}

}  // namespace Vantora::Qarvel
