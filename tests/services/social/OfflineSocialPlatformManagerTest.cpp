/*
 * Exercises the offline social manager, which simulates a successful sign-in when the local user
 * is signed out. Its callbacks are turned into text in one list, so both the order and the number
 * of events can be compared. A remembered sign-in lives in PlayerPrefs and is separate from the
 * local user's own state, which decides whether reports go through.
 */
#include "services/social/offline/SocialPlatformManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::Development {
namespace {

class OfflineSocialPlatformManagerTest : public ::testing::Test {
protected:
    OfflineSocialPlatformManagerTest() {
        engine::PlayerPrefs::Open(world.DataDir());
        // Subscribed in the constructor, so events from a test's first call are already recorded.
        signedIn = manager.AuthenticateCallback().Subscribe(
            [this](bool ok) { events.push_back(ok ? "auth true" : "auth false"); });
        scores =
            manager.ReportScoreCalback().Subscribe([this](std::int64_t score, std::string board, bool ok) {
                events.push_back("score " + std::to_string(score) + " " + board + (ok ? " true" : " false"));
            });
    }
    // The default of -1 tells a flag that was never written apart from a stored 0.
    int Stored() const { return engine::PlayerPrefs::GetInt("SocialPlatformLoggedin", -1); }

    engine::test::TestWorld world;
    SocialPlatformManager manager;
    std::vector<std::string> events;
    // Declared after the manager and the event list, so the subscriptions are destroyed before the
    // things they use.
    engine::Subscription signedIn, scores;
};

TEST_F(OfflineSocialPlatformManagerTest, SimulatedSignInRaisesSuccessEachTimeAndRemembersIt) {
    EXPECT_FALSE(manager.IsAuthenticated()) << "no platform account on this machine";
    std::vector<bool> answers;
    manager.Authenticate([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(Stored(), 1);
    manager.Authenticate();
    // Goes through the sign-in as well, because the local user still counts as signed out. This
    // gives the third success event in the list.
    manager.ShowLeaderboards();
    EXPECT_EQ(events, (std::vector<std::string>{"auth true", "auth true", "auth true"}));
    EXPECT_TRUE(answers.empty()) << "the callback argument is not called";
    EXPECT_FALSE(manager.IsAuthenticated()) << "the platform's own flag is not changed";

    // The check is on the local user, not on the remembered flag, which is 1 by now. The list
    // therefore stays at three entries.
    manager.ReportScore(5, "board");
    EXPECT_EQ(events.size(), 3u) << "no report while the local user is signed out";
}

TEST_F(OfflineSocialPlatformManagerTest, WhenTheLocalUserIsSignedInNothingIsSimulated) {
    // Replaces the question about the local user with one that answers yes. Signing in and showing
    // a screen then raise nothing and store nothing, while a score report succeeds.
    manager.SetLocalUserAuthenticated([] { return true; });
    std::vector<bool> answers;
    manager.Authenticate([&](bool ok) { answers.push_back(ok); });
    manager.ShowAchievements();
    manager.ReportScore(5, "board");
    EXPECT_EQ(events, (std::vector<std::string>{"score 5 board true"}));
    EXPECT_TRUE(answers.empty()) << "nothing happens, the callback is not called either";
    EXPECT_EQ(Stored(), -1);
}

// Follows the flag through a launch: sign-in stores 1, a resume keeps it, and a pause overwrites
// it with the local user's state, which is signed out, giving 0. The next Initialize then has
// nothing to repeat.
TEST_F(OfflineSocialPlatformManagerTest, APauseWhileSignedOutForgetsTheSignIn) {
    manager.Initialize(false);
    EXPECT_TRUE(events.empty()) << "nothing remembered, no sign-in";
    manager.Authenticate();
    events.clear();
    manager.OnApplicationPause(false);
    EXPECT_EQ(Stored(), 1);
    manager.OnApplicationPause(true);
    EXPECT_EQ(Stored(), 0);
    manager.Initialize(false);
    EXPECT_TRUE(events.empty());

    // Sets the remembered flag directly, so Initialize finds it and signs in. The two calls
    // together raise one event.
    manager.SetIsLoggedin(true);
    manager.Initialize(false);
    EXPECT_EQ(events, (std::vector<std::string>{"auth true"}));
}

}  // namespace
}  // namespace Vantora::Qarvel::Development
