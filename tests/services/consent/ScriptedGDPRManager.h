#pragma once
// A consent manager with scripted answers for tests: it answers from its public fields, counts
// dialog shows (and calls onShowDialog, when set, at each) and raises nothing by itself: a test
// raises its events.

#include <functional>
#include <optional>
#include <string>

#include "services/consent/IGDPRManager.h"

namespace Vantora::Qarvel::test {

class ScriptedGDPRManager final : public IGDPRManager {
public:
    engine::Event<>& OnConsentDialogLoaded() override { return loaded; }
    engine::Event<std::string>& OnConsentDialogFailed() override { return failed; }
    engine::Event<>& OnConsentDialogShown() override { return shown; }
    engine::Event<Consent::Status, Consent::Status, bool>& OnConsentStatusChanged() override {
        return changed;
    }
    std::optional<bool> IsGdprApplicable() override { return true; }
    bool ShouldShowConsentDialog() override { return needsDialog; }
    void LoadConsentDialog() override {}
    bool IsConsentDialogReady() override { return true; }
    void ShowConsentDialog() override {
        ++dialogsShown;
        if (onShowDialog) onShowDialog();
    }
    bool CanCollectPersonalInfo() override { return canCollect; }
    Consent::Status GetCurrentConsentStatus() override { return Consent::Status::Unknown; }
    void GrantConsent() override {}
    void RevokeConsent() override {}

    engine::Event<> loaded, shown;
    engine::Event<std::string> failed;
    engine::Event<Consent::Status, Consent::Status, bool> changed;
    bool needsDialog = false;
    bool canCollect = true;
    int dialogsShown = 0;
    std::function<void()> onShowDialog;
};

}  // namespace Vantora::Qarvel::test
