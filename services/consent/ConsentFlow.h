#pragma once
// The consent flow the services root drives, around any IGDPRManager:
//
// OnAdSdkInitialized() — the ad-mediation SDK has reported the end of its start-up:
//   - the dialog is needed: ShowConsentDialog(); the answer comes back as a status change;
//   - otherwise: OnConsentStatusChanged(Unknown, Unknown, CanCollectPersonalInfo()), whether
//     collection is allowed or not (see Choices).
//
// OnConsentStatusChanged(old, new, canCollect) — subscribed to the manager's event at
// construction (the statuses are not used):
//   1. read the stored flag (StoredConsent, "QV_GDPR_CONSENT"), then store canCollect in it;
//   2. when canCollect differs from the flag read: TrackUCS(canCollect) (attribution);
//   3. always: SetConsentStatus(canCollect) (the analytics backends' consent switch).
//
// The ad layer reads the stored flag when it (re)starts the ad SDK (its "npa" setting). The two
// hooks are the root's calls into attribution and analytics; either may be empty. Main thread only.
//
// Choices:
// - When no dialog is needed, a refusal (collection not allowed) is passed on too, not only a
//   consent: a player who declined in an earlier run must not be reported as consenting to the
//   analytics backends of a later run.

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "services/consent/IGDPRManager.h"

namespace Vantora::Qarvel {

class ConsentFlow {
public:
    struct Hooks {
        std::function<void(bool)> TrackUCS;
        std::function<void(bool)> SetConsentStatus;
    };

    ConsentFlow(std::shared_ptr<IGDPRManager> gdprManager, Hooks hooks);

    void OnAdSdkInitialized();
    void OnConsentStatusChanged(Consent::Status oldStatus, Consent::Status newStatus, bool canCollect);

private:
    std::shared_ptr<IGDPRManager> _gdprManager;
    Hooks _hooks;
    engine::Subscription _statusChanged;
};

}  // namespace Vantora::Qarvel
