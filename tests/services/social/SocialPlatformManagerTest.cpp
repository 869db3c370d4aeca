/*
 * Tests the production social manager against a fake games service that logs its calls and leaves
 * sign-ins open until a test answers them. This separates what happens when a sign-in is requested
 * from what happens when its result arrives: storing the flag, raising the event, calling the
 * callback or opening a screen. The flag in PlayerPrefs decides whether Initialize signs in again,
 * while the service's live state decides whether reports are sent. The final test uses a manager
 * built without a fake, whose sign-in completes at once.
 */
#include "services/social/production/SocialPlatformManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "services/social/sdk/LocalGamesService.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::Production {
namespace {

// A games service whose sign-ins wait until the test answers them.
class FakeGamesService final : public IGamesService {
public:
    void SetDebugLogEnabled(bool enabled) override {
        calls.push_back(std::string("debugLog ") + (enabled ? "on" : "off"));
    }
    void Activate() override { calls.push_back("activate"); }
    // Keeps the callback instead of calling it, so a test can look at the state between request
    // and result.
    void Authenticate(Done done) override {
        calls.push_back("authenticate");
        pendingSignIns.push_back(std::move(done));
    }
    bool IsAuthenticated() const override { return authenticated; }
    void ReportScore(std::int64_t score, const std::string& board, Done done) override {
        calls.push_back("score " + std::to_string(score) + " " + board);
        // Unlike sign-ins, reports are answered before the call returns, with whatever
        // reportResult holds at that moment.
        done(reportResult);
    }
    void ReportProgress(const std::string& id, double progress, Done done) override {
        calls.push_back("progress " + id + " " + std::to_string(progress));
        done(reportResult);
    }
    void IncrementAchievement(const std::string& id, int steps, Done done) override {
        calls.push_back("increment " + id + " " + std::to_string(steps));
        done(reportResult);
    }
    void ShowLeaderboardUI() override { calls.push_back("leaderboards"); }
    void ShowAchievementsUI() override { calls.push_back("achievements"); }
    // Changes the live state only; the stored flag is not touched here.
    void SignOut() override {
        calls.push_back("signOut");
        authenticated = false;
    }

    // Answers the oldest pending sign-in.
    void Answer(bool success) {
        // A fatal assertion returns from this function only, which still avoids calling front on
        // an empty list.
        ASSERT_FALSE(pendingSignIns.empty());
        // The callback is taken out of the list before it runs, so one that starts another sign-in
        // can add to the list without disturbing this one.
        Done done = std::move(pendingSignIns.front());
        pendingSignIns.erase(pendingSignIns.begin());
        // Set before the callback runs, so code inside it that asks for the state sees the new
        // answer.
        authenticated = success;
        done(success);
    }

    std::vector<std::string> calls;
    std::vector<Done> pendingSignIns;
    bool authenticated = false;
    bool reportResult = true;
};

class SocialPlatformManagerTest : public ::testing::Test {
protected:
    SocialPlatformManagerTest() {
        engine::PlayerPrefs::Open(world.DataDir());
        signedIn = manager.AuthenticateCallback().Subscribe(
            [this](bool ok) { events.push_back(std::string("authenticate ") + (ok ? "true" : "false")); });
    }
    int Stored() const { return engine::PlayerPrefs::GetInt("SocialPlatformLoggedin", -1); }

    engine::test::TestWorld world;
    // Declared before the manager, whose initializer uses it. It is shared, so the test can steer
    // the service and read its log while the manager uses it.
    std::shared_ptr<FakeGamesService> service = std::make_shared<FakeGamesService>();
    SocialPlatformManager manager{service};
    std::vector<std::string> events;
    engine::Subscription signedIn;
};

TEST_F(SocialPlatformManagerTest, ASignInIsRememberedOnlyWhenItSucceeds) {
    struct Case {
        int storedBefore;
        bool success;
        int storedAfter;
    };
    // The third row is the telling one: a failed sign-in leaves a remembered 1 in place, so
    // failure writes nothing rather than storing 0.
    for (const Case c : {Case{0, true, 1}, Case{0, false, 0}, Case{1, false, 1}}) {
        engine::PlayerPrefs::SetInt("SocialPlatformLoggedin", c.storedBefore);
        // A success in the previous row leaves the service signed in. Without this reset,
        // Authenticate would return at once and Answer would find nothing pending.
        service->authenticated = false;
        events.clear();
        std::vector<bool> answers;
        manager.Authenticate([&](bool ok) { answers.push_back(ok); });
        EXPECT_TRUE(events.empty()) << "the result comes later";
        service->Answer(c.success);
        EXPECT_EQ(Stored(), c.storedAfter);
        EXPECT_EQ(events, (std::vector<std::string>{c.success ? "authenticate true" : "authenticate false"}));
        EXPECT_EQ(answers, (std::vector<bool>{c.success}));
    }
}

// A caller must not wait for the callback when already signed in, because neither it nor the event
// comes.
TEST_F(SocialPlatformManagerTest, AlreadySignedInReturnsAtOnceCallingNothing) {
    service->authenticated = true;
    std::vector<bool> answers;
    manager.Authenticate([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(service->calls.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(answers.empty()) << "not even the callback";
}

// Logging is set before activation, and a sign-in follows only if the stored flag is 1. The first
// call finds no flag and stops after two steps.
TEST_F(SocialPlatformManagerTest, InitializeSignsInAgainOnlyWhenASignInIsRemembered) {
    manager.Initialize(false);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"debugLog off", "activate"}));

    engine::PlayerPrefs::SetInt("SocialPlatformLoggedin", 1);
    service->calls.clear();
    manager.Initialize(true);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"debugLog on", "activate", "authenticate"}));
}

TEST_F(SocialPlatformManagerTest, ReportsNeedASignIn) {
    std::vector<std::string> reports;
    auto a = manager.ReportScoreCalback().Subscribe([&](std::int64_t score, std::string board, bool sent) {
        reports.push_back("score " + std::to_string(score) + " " + board + (sent ? " sent" : " not sent"));
    });
    auto b = manager.ReportProgressCallback().Subscribe([&](std::string id, double progress, bool) {
        reports.push_back("progress " + id + " " + std::to_string(progress));
    });
    auto c = manager.IncrementAchievementCallback().Subscribe([&](std::string id, int steps, bool) {
        reports.push_back("increment " + id + " " + std::to_string(steps));
    });

    // While signed out, reports are dropped before they reach the service, so the call log and the
    // event list both stay empty.
    manager.ReportScore(10, "board");
    manager.ReportProgress("clean", 50.0);
    manager.IncrementAchievement("clean", 2);
    EXPECT_TRUE(service->calls.empty());
    EXPECT_TRUE(reports.empty());

    service->authenticated = true;
    manager.ReportScore(10, "board");
    // A report the service refuses still raises its event, now with false: score 11 shows as not
    // sent instead of vanishing.
    service->reportResult = false;
    manager.ReportScore(11, "board");
    manager.ReportProgress("clean", 50.0);
    manager.IncrementAchievement("clean", 2);
    // The text 50.000000 comes from std::to_string, which writes a double with six decimals.
    EXPECT_EQ(reports, (std::vector<std::string>{"score 10 board sent", "score 11 board not sent",
                                                 "progress clean 50.000000", "increment clean 2"}));
}

// The first request fails and opens nothing. The second signs in and then opens achievements from
// the result. The third finds the user signed in and opens leaderboards directly, so the log holds
// two sign-ins and two screens.
TEST_F(SocialPlatformManagerTest, ScreensSignInFirstAndShowOnlyAfterASuccess) {
    manager.ShowLeaderboards();
    service->Answer(false);
    manager.ShowAchievements();
    service->Answer(true);
    manager.ShowLeaderboards();
    EXPECT_EQ(service->calls,
              (std::vector<std::string>{"authenticate", "authenticate", "achievements", "leaderboards"}));
}

TEST_F(SocialPlatformManagerTest, APauseStoresTheLiveSignInState) {
    engine::PlayerPrefs::SetInt("SocialPlatformLoggedin", 1);
    manager.OnApplicationPause(false);
    EXPECT_EQ(Stored(), 1) << "a resume stores nothing";
    // A pause copies the service's state over the flag in both directions: the stored 1 becomes 0
    // while signed out, and 1 again once signed in.
    manager.OnApplicationPause(true);
    EXPECT_EQ(Stored(), 0);
    service->authenticated = true;
    manager.OnApplicationPause(true);
    EXPECT_EQ(Stored(), 1);
    manager.SignOut();
    EXPECT_EQ(Stored(), 1) << "signing out leaves the flag to the next pause";
}

// The service outlives the manager and still holds its callback. Answering it must not reach the
// destroyed manager, and the success is neither passed on nor stored.
TEST_F(SocialPlatformManagerTest, AResultAfterTheManagerIsGoneIsDropped) {
    auto other = std::make_unique<SocialPlatformManager>(service);
    bool called = false;
    other->Authenticate([&](bool) { called = true; });
    other.reset();
    service->Answer(true);
    EXPECT_FALSE(called);
    EXPECT_EQ(Stored(), -1);
}

TEST(LocalGamesServiceTest, TheLocalSignInSucceedsAndTheNextLaunchSignsInByItself) {
    engine::test::TestWorld world;
    engine::PlayerPrefs::Open(world.DataDir());
    {
        // The inner scope destroys the first manager, so only what PlayerPrefs holds can carry
        // over to the next one.
        SocialPlatformManager firstLaunch;
        firstLaunch.Initialize(false);
        EXPECT_FALSE(firstLaunch.IsAuthenticated());
        // Can be checked right after the call because the local service answers before
        // Authenticate returns.
        bool answer = false;
        firstLaunch.Authenticate([&](bool ok) { answer = ok; });
        EXPECT_TRUE(answer);
        EXPECT_TRUE(firstLaunch.IsAuthenticated());
        firstLaunch.OnApplicationPause(true);
    }
    SocialPlatformManager nextLaunch;
    // The stored flag makes this call sign in without any Authenticate from the test.
    nextLaunch.Initialize(false);
    EXPECT_TRUE(nextLaunch.IsLoggedin());
    EXPECT_TRUE(nextLaunch.IsAuthenticated());
}

}  // namespace
}  // namespace Vantora::Qarvel::Production
