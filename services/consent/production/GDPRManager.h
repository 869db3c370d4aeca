#pragma once
// Privacy consent over the ad-mediation SDK's consent functions (sdk/IConsentSdk.h; on this
// machine the local SDK with its on-screen dialog, unless one is given).
//
// Every query passes the SDK's answer through. ShowConsentDialog shows a loaded dialog at once;
// otherwise it remembers to show it (_showConsentImmediately) and asks the SDK to load it, and
// the next reported load shows it. A failed load keeps that wish, so a later successful load
// shows the dialog at once. GrantConsent / RevokeConsent store the flag first, then make the
// SDK's partner call. The SDK's four consent events are relayed with the same arguments.
//
// QV_GDPR_CONSENT is the stored consent flag (StoredConsent.h). Main thread only.

#include <memory>

#include "services/consent/IGDPRManager.h"
#include "services/consent/sdk/IConsentSdk.h"

namespace Vantora::Qarvel::Production {

class GDPRManager final : public IGDPRManager {
public:
    explicit GDPRManager(std::shared_ptr<IConsentSdk> sdk = nullptr);

    static bool QV_GDPR_CONSENT();
    static void SetQV_GDPR_CONSENT(bool canCollect);

    engine::Event<>& OnConsentDialogLoaded() override { return _dialogLoaded; }
    engine::Event<std::string>& OnConsentDialogFailed() override { return _dialogFailed; }
    engine::Event<>& OnConsentDialogShown() override { return _dialogShown; }
    engine::Event<Consent::Status, Consent::Status, bool>& OnConsentStatusChanged() override {
        return _statusChanged;
    }

    std::optional<bool> IsGdprApplicable() override { return _sdk->IsGdprApplicable(); }
    bool ShouldShowConsentDialog() override { return _sdk->ShouldShowConsentDialog(); }
    void LoadConsentDialog() override { _sdk->LoadConsentDialog(); }
    bool IsConsentDialogReady() override { return _sdk->IsConsentDialogLoaded(); }
    void ShowConsentDialog() override;
    bool CanCollectPersonalInfo() override { return _sdk->CanCollectPersonalInfo(); }
    Consent::Status GetCurrentConsentStatus() override { return _sdk->CurrentConsentStatus(); }
    void GrantConsent() override;
    void RevokeConsent() override;

    const std::shared_ptr<IConsentSdk>& Sdk() const { return _sdk; }

private:
    void OnSdkDialogLoaded();

    std::shared_ptr<IConsentSdk> _sdk;
    bool _showConsentImmediately = false;
    engine::Event<> _dialogLoaded;
    engine::Event<std::string> _dialogFailed;
    engine::Event<> _dialogShown;
    engine::Event<Consent::Status, Consent::Status, bool> _statusChanged;
    engine::Subscription _sdkLoaded, _sdkFailed, _sdkShown, _sdkChanged;
};

}  // namespace Vantora::Qarvel::Production
