/*
 * Tests what ConsentFlow does with an answer, using a scripted GDPR manager in place of a real
 * dialog. An answer reaches the flow either when the ad SDK starts or through the manager's status
 * event; the flow stores it and calls the two recorded hooks. Attribution is called only if the
 * answer differs from the stored flag, whereas the consent hook hears it each time.
 */
#include "services/consent/ConsentFlow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "services/consent/StoredConsent.h"
#include "tests/services/consent/ScriptedGDPRManager.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using test::ScriptedGDPRManager;

class ConsentFlowTest : public ::testing::Test {
protected:
    ConsentFlowTest() { engine::PlayerPrefs::Open(world.DataDir()); }

    engine::test::TestWorld world;
    // The manager must be declared before flow, which is constructed from it.
    std::shared_ptr<ScriptedGDPRManager> gdpr = std::make_shared<ScriptedGDPRManager>();
    std::vector<std::string> calls;
    ConsentFlow flow{
        gdpr,
        {[this](bool c) { calls.push_back(std::string("TrackUCS ") + (c ? "true" : "false")); },
         [this](bool c) { calls.push_back(std::string("SetConsentStatus ") + (c ? "true" : "false")); }}};
};

TEST_F(ConsentFlowTest, TheAdSdkStartShowsTheDialogOrPassesTheCurrentAnswerOn) {
    struct Case {
        bool needsDialog;
        bool canCollect;
        // A missing key reads as true. So with none stored, an answer of true is no change, while
        // an answer of false calls TrackUCS first.
        int storedBefore;  // -1: none
        int dialogs;
        std::vector<std::string> calls;
        bool storedAfter;
    };
    const Case cases[] = {
        {true, true, -1, 1, {}, true},
        {false, true, -1, 0, {"SetConsentStatus true"}, true},
        {false, true, 0, 0, {"TrackUCS true", "SetConsentStatus true"}, true},
        // Declined in an earlier run: the backends hear it again in this one.
        {false, false, 0, 0, {"SetConsentStatus false"}, false},
        {false, false, -1, 0, {"TrackUCS false", "SetConsentStatus false"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.needsDialog << c.canCollect << c.storedBefore);
        // The cases share one flow and one store, so the key, the dialog count and the calls are
        // reset for each.
        engine::PlayerPrefs::DeleteKey(StoredConsent::Key);
        if (c.storedBefore >= 0) engine::PlayerPrefs::SetInt(StoredConsent::Key, c.storedBefore);
        gdpr->needsDialog = c.needsDialog;
        gdpr->canCollect = c.canCollect;
        gdpr->dialogsShown = 0;
        calls.clear();
        flow.OnAdSdkInitialized();
        EXPECT_EQ(gdpr->dialogsShown, c.dialogs);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(StoredConsent::Get(), c.storedAfter);
    }
}

TEST_F(ConsentFlowTest, EveryStatusChangeIsStoredAndAttributionHearsOnlyRealChanges) {
    gdpr->changed.Raise(Consent::Status::Unknown, Consent::Status::Denied, false);
    // The status changes but the answer stays false, so this adds a SetConsentStatus call without
    // a TrackUCS call. Comparing with the flag has to come before storing the new value, or no
    // change would ever be seen.
    gdpr->changed.Raise(Consent::Status::Denied, Consent::Status::DoNotTrack, false);
    EXPECT_FALSE(StoredConsent::Get());
    gdpr->changed.Raise(Consent::Status::DoNotTrack, Consent::Status::Consented, true);
    EXPECT_TRUE(StoredConsent::Get());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"TrackUCS false", "SetConsentStatus false", "SetConsentStatus false",
                                        "TrackUCS true", "SetConsentStatus true"}));
}

}  // namespace
}  // namespace Vantora::Qarvel
