/*
 * Tests the production GDPR manager against a fake consent SDK, and the offline manager by itself.
 * The production manager forwards calls to the SDK and passes the SDK's events on to its own
 * subscribers. It adds two things of its own: a show request made before the dialog is loaded is
 * remembered until the load is reported, and an answer is written to PlayerPrefs before the SDK is
 * told. The fake records its calls in order, which makes both visible.
 */
#include "services/consent/production/GDPRManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "services/consent/StoredConsent.h"
#include "services/consent/offline/GDPRManager.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::Production {
namespace {

// A consent SDK that records calls and reports loads only when the test says so.
class FakeConsentSdk final : public IConsentSdk {
public:
    engine::Event<>& ConsentDialogLoaded() override { return loaded; }
    engine::Event<std::string>& ConsentDialogFailed() override { return failed; }
    engine::Event<>& ConsentDialogShown() override { return shown; }
    engine::Event<Consent::Status, Consent::Status, bool>& ConsentStatusChanged() override { return changed; }

    // The fixed answers here differ from those of the offline manager, so a test can tell that a
    // value really came through from the SDK.
    std::optional<bool> IsGdprApplicable() override { return std::nullopt; }
    bool ShouldShowConsentDialog() override { return true; }
    void LoadConsentDialog() override { calls.push_back("load"); }
    bool IsConsentDialogLoaded() override { return dialogLoaded; }
    void ShowConsentDialog() override { calls.push_back("show"); }
    bool CanCollectPersonalInfo() override { return false; }
    Consent::Status CurrentConsentStatus() override { return Consent::Status::DoNotTrack; }
    // Records the stored flag as it is at the moment of the call, which reveals whether the
    // manager stored it before or after calling the SDK.
    void GrantConsent() override {
        calls.push_back(std::string("grant, flag ") + (StoredConsent::Get() ? "1" : "0"));
    }
    void RevokeConsent() override {
        calls.push_back(std::string("revoke, flag ") + (StoredConsent::Get() ? "1" : "0"));
    }

    void ReportLoaded() {
        // Set before the event is raised, so a handler that asks IsConsentDialogLoaded() during
        // the event gets true.
        dialogLoaded = true;
        loaded.Raise();
    }

    engine::Event<> loaded;
    engine::Event<std::string> failed;
    engine::Event<> shown;
    engine::Event<Consent::Status, Consent::Status, bool> changed;
    std::vector<std::string> calls;
    bool dialogLoaded = false;
};

class GDPRManagerTest : public ::testing::Test {
protected:
    GDPRManagerTest() { engine::PlayerPrefs::Open(world.DataDir()); }

    engine::test::TestWorld world;
    std::shared_ptr<FakeConsentSdk> sdk = std::make_shared<FakeConsentSdk>();
    // Declared after sdk because it is constructed from it.
    GDPRManager manager{sdk};
};

TEST_F(GDPRManagerTest, TheStoredFlagReadsTrueUnlessZero) {
    EXPECT_TRUE(GDPRManager::QV_GDPR_CONSENT()) << "first run";
    // Just 0 reads as false; an unexpected value such as 5 counts as true, and so does a missing
    // key. Both managers must read the shared key alike.
    for (const auto& [stored, reads] : {std::pair{0, false}, std::pair{1, true}, std::pair{5, true}}) {
        engine::PlayerPrefs::SetInt("QV_GDPR_CONSENT", stored);
        EXPECT_EQ(GDPRManager::QV_GDPR_CONSENT(), reads) << stored;
        EXPECT_EQ(Development::GDPRManager::QV_GDPR_CONSENT(), reads) << stored;
    }
    GDPRManager::SetQV_GDPR_CONSENT(true);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("QV_GDPR_CONSENT", -1), 1);
    GDPRManager::SetQV_GDPR_CONSENT(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("QV_GDPR_CONSENT", -1), 0);
}

TEST_F(GDPRManagerTest, ShowingBeforeTheLoadShowsOnceTheLoadIsReported) {
    std::vector<std::string> events;
    auto loaded = manager.OnConsentDialogLoaded().Subscribe([&] { events.push_back("loaded"); });
    auto failed = manager.OnConsentDialogFailed().Subscribe(
        [&](std::string why) { events.push_back("failed " + why); });

    // Neither call may reach the SDK as a show, since the dialog is not loaded. Both ask for a
    // load, but they leave a single pending show between them.
    manager.ShowConsentDialog();
    manager.ShowConsentDialog();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"load", "load"})) << "a second call only loads again";

    // The failure is passed on to subscribers and keeps the pending request, so the later
    // successful load still shows the dialog.
    sdk->failed.Raise("no network");
    EXPECT_EQ(sdk->calls.size(), 2u) << "a failed load shows nothing";
    sdk->ReportLoaded();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"load", "load", "show"}));
    EXPECT_EQ(events, (std::vector<std::string>{"failed no network", "loaded"}));

    // The pending request was used up by the first load, so loading a dialog again must not open
    // it unasked.
    sdk->ReportLoaded();
    EXPECT_EQ(sdk->calls.size(), 3u) << "later loads show nothing by themselves";
    manager.ShowConsentDialog();
    EXPECT_EQ(sdk->calls.back(), "show") << "a loaded dialog shows at once";
}

TEST_F(GDPRManagerTest, PassesTheSdkThroughAndStoresTheFlagBeforeThePartnerCalls) {
    std::vector<std::string> changes;
    auto s = manager.OnConsentStatusChanged().Subscribe(
        [&](Consent::Status old, Consent::Status now, bool collect) {
            changes.push_back(std::to_string(static_cast<int>(old)) + ">" +
                              std::to_string(static_cast<int>(now)) + (collect ? " collect" : " no"));
        });
    bool shown = false;
    auto t = manager.OnConsentDialogShown().Subscribe([&] { shown = true; });
    // Raised on the SDK and received from the manager: old status, new status and the collect flag
    // have to arrive unchanged and in that order.
    sdk->changed.Raise(Consent::Status::Unknown, Consent::Status::Denied, false);
    sdk->shown.Raise();
    EXPECT_EQ(changes, (std::vector<std::string>{"0>1 no"}));
    EXPECT_TRUE(shown);
    EXPECT_EQ(manager.IsGdprApplicable(), std::nullopt);
    EXPECT_EQ(manager.GetCurrentConsentStatus(), Consent::Status::DoNotTrack);
    EXPECT_FALSE(manager.CanCollectPersonalInfo());

    // Nothing is stored yet, so the flag reads 1 up to this call. A recorded "flag 0" is therefore
    // possible only if the manager stores the refusal before it calls the SDK; granting shows the
    // same in the other direction.
    manager.RevokeConsent();
    manager.GrantConsent();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"revoke, flag 0", "grant, flag 1"}));
}

// Offline runs must not be held up by a question, so the manager reports consent, says no dialog
// is needed and ignores requests to revoke, load or show.
TEST(OfflineGDPRManagerTest, AlwaysAnswersConsentedAndRaisesNothing) {
    engine::test::TestWorld world;
    engine::PlayerPrefs::Open(world.DataDir());
    Development::GDPRManager manager;
    // Counts both subscribed events together, so a single raise of either would show.
    int raised = 0;
    auto a = manager.OnConsentStatusChanged().Subscribe([&](auto, auto, bool) { ++raised; });
    auto b = manager.OnConsentDialogShown().Subscribe([&] { ++raised; });
    manager.RevokeConsent();
    manager.ShowConsentDialog();
    manager.LoadConsentDialog();
    EXPECT_EQ(manager.GetCurrentConsentStatus(), Consent::Status::Consented);
    EXPECT_EQ(manager.IsGdprApplicable(), std::optional<bool>(true));
    EXPECT_TRUE(manager.IsConsentDialogReady());
    EXPECT_FALSE(manager.ShouldShowConsentDialog());
    EXPECT_TRUE(manager.CanCollectPersonalInfo());
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("QV_GDPR_CONSENT")) << "revoking stores nothing";
}

}  // namespace
}  // namespace Vantora::Qarvel::Production
