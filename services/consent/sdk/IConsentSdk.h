#pragma once
// The consent functions of the ad-mediation SDK: whether consent rules apply, whether its
// consent dialog should be shown, loading and showing that dialog, whether personal information
// may be collected, the current status, the partner calls that grant and revoke consent, and the
// four consent events, delivered on the main thread.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "services/consent/Consent.h"

namespace Vantora::Qarvel::Production {

class IConsentSdk {
public:
    virtual ~IConsentSdk() = default;

    virtual engine::Event<>& ConsentDialogLoaded() = 0;
    virtual engine::Event<std::string>& ConsentDialogFailed() = 0;
    virtual engine::Event<>& ConsentDialogShown() = 0;
    virtual engine::Event<Consent::Status, Consent::Status, bool>& ConsentStatusChanged() = 0;

    virtual std::optional<bool> IsGdprApplicable() = 0;
    virtual bool ShouldShowConsentDialog() = 0;
    virtual void LoadConsentDialog() = 0;
    virtual bool IsConsentDialogLoaded() = 0;
    virtual void ShowConsentDialog() = 0;
    virtual bool CanCollectPersonalInfo() = 0;
    virtual Consent::Status CurrentConsentStatus() = 0;
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;
};

}  // namespace Vantora::Qarvel::Production
