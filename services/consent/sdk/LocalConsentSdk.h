#pragma once
// The consent functions of the ad SDK on this machine, with a real dialog (ConsentDialog.h).
//
// - Consent rules always apply here (IsGdprApplicable holds true): the player is asked once.
// - The player's answer is the SDK's own state, kept across launches under "LocalConsentSdkStatus"
//   (int, a Consent::Status): Unknown until the player answers, then Consented or Denied.
//   ShouldShowConsentDialog is true while it is Unknown; CanCollectPersonalInfo while it is
//   Consented.
// - LoadConsentDialog builds the hidden dialog; ConsentDialogLoaded follows at its Start (the
//   next frame). Asked again while loading it does nothing more; once loaded it reports the load
//   again at once. Without a running world the load fails with ConsentDialogFailed.
// - ShowConsentDialog shows a loaded dialog and raises ConsentDialogShown; without one it does
//   nothing. The answer hides and destroys the dialog (the next show needs a new load), stores
//   the new status and raises ConsentStatusChanged(old, new, canCollect).
// - GrantConsent / RevokeConsent set Consented / Denied directly (the partner calls) and raise
//   ConsentStatusChanged when the status changes.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/consent/sdk/ConsentDialog.h"
#include "services/consent/sdk/IConsentSdk.h"

namespace Vantora::Qarvel::Production {

class LocalConsentSdk final : public IConsentSdk {
public:
    static constexpr const char* StatusKey = "LocalConsentSdkStatus";

    engine::Event<>& ConsentDialogLoaded() override { return _loaded; }
    engine::Event<std::string>& ConsentDialogFailed() override { return _failed; }
    engine::Event<>& ConsentDialogShown() override { return _shown; }
    engine::Event<Consent::Status, Consent::Status, bool>& ConsentStatusChanged() override {
        return _changed;
    }

    std::optional<bool> IsGdprApplicable() override { return true; }
    bool ShouldShowConsentDialog() override { return CurrentConsentStatus() == Consent::Status::Unknown; }
    void LoadConsentDialog() override;
    bool IsConsentDialogLoaded() override { return _dialog && _dialog->IsLoaded(); }
    void ShowConsentDialog() override;
    bool CanCollectPersonalInfo() override { return CurrentConsentStatus() == Consent::Status::Consented; }
    Consent::Status CurrentConsentStatus() override;
    void GrantConsent() override { SetStatus(Consent::Status::Consented); }
    void RevokeConsent() override { SetStatus(Consent::Status::Denied); }

    // The dialog while one is loaded or loading (for tests and tools).
    engine::Ref<ConsentDialog> Dialog() const { return _dialog; }

private:
    void SetStatus(Consent::Status status);
    void OnAnswered(bool accepted);

    engine::Event<> _loaded;
    engine::Event<std::string> _failed;
    engine::Event<> _shown;
    engine::Event<Consent::Status, Consent::Status, bool> _changed;
    engine::Ref<ConsentDialog> _dialog;
    engine::Subscription _dialogLoaded;
    engine::Subscription _dialogAnswered;
};

}  // namespace Vantora::Qarvel::Production
