#pragma once
// Privacy consent as the services layer reaches it: whether consent rules apply, whether the
// consent dialog should be shown, loading and showing it, whether personal information may be
// collected, the current status, and granting or revoking consent; with the four consent events.
// Events are reached through accessors; subscribe with an owner or keep the token.
// Implementations: production/GDPRManager.h (over the consent SDK) and offline/GDPRManager.h.
// Main thread only.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "services/consent/Consent.h"

namespace Vantora::Qarvel {

class IGDPRManager {
public:
    virtual ~IGDPRManager() = default;

    virtual engine::Event<>& OnConsentDialogLoaded() = 0;
    virtual engine::Event<std::string>& OnConsentDialogFailed() = 0;  // the reason
    virtual engine::Event<>& OnConsentDialogShown() = 0;
    // old status, new status, whether personal information may be collected
    virtual engine::Event<Consent::Status, Consent::Status, bool>& OnConsentStatusChanged() = 0;

    virtual std::optional<bool> IsGdprApplicable() = 0;
    virtual bool ShouldShowConsentDialog() = 0;
    virtual void LoadConsentDialog() = 0;
    virtual bool IsConsentDialogReady() = 0;
    virtual void ShowConsentDialog() = 0;
    virtual bool CanCollectPersonalInfo() = 0;
    virtual Consent::Status GetCurrentConsentStatus() = 0;
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;
};

}  // namespace Vantora::Qarvel
