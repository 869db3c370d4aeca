#pragma once
// The offline consent: no SDK and no dialog. It answers that consent rules apply, that the dialog
// is ready and not needed, that personal information may be collected and that the status is
// Consented, whatever was granted or revoked; no event is ever raised.
//
// Development only: selecting this set means nobody is asked, so it must never be what a
// player's build runs (the services root picks it only under the "UseOfflineServices" setting).

#include "services/consent/IGDPRManager.h"
#include "services/consent/StoredConsent.h"

namespace Vantora::Qarvel::Development {

class GDPRManager final : public IGDPRManager {
public:
    static bool QV_GDPR_CONSENT() { return StoredConsent::Get(); }
    static void SetQV_GDPR_CONSENT(bool canCollect) { StoredConsent::Set(canCollect); }

    engine::Event<>& OnConsentDialogLoaded() override { return _dialogLoaded; }
    engine::Event<std::string>& OnConsentDialogFailed() override { return _dialogFailed; }
    engine::Event<>& OnConsentDialogShown() override { return _dialogShown; }
    engine::Event<Consent::Status, Consent::Status, bool>& OnConsentStatusChanged() override {
        return _statusChanged;
    }

    std::optional<bool> IsGdprApplicable() override { return true; }
    bool ShouldShowConsentDialog() override { return false; }
    void LoadConsentDialog() override {}
    bool IsConsentDialogReady() override { return true; }
    void ShowConsentDialog() override {}
    bool CanCollectPersonalInfo() override { return true; }
    Consent::Status GetCurrentConsentStatus() override { return Consent::Status::Consented; }
    void GrantConsent() override {}
    void RevokeConsent() override {}

private:
    engine::Event<> _dialogLoaded;
    engine::Event<std::string> _dialogFailed;
    engine::Event<> _dialogShown;
    engine::Event<Consent::Status, Consent::Status, bool> _statusChanged;
};

}  // namespace Vantora::Qarvel::Development
