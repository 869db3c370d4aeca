/*
 * Runs the offline mediation wrapper on a virtual clock and checks when it attempts a load, what
 * each draw leads to and what stops it. Interstitial and rewarded requests start routines that
 * wait out a gap, draw a number and retry until one fills, while a banner request draws at once.
 * The fixture feeds the draws and notes the time of each, so drawTimes doubles as a log of
 * attempts. Time passes only when a test steps the world, and the status must be switched on
 * before requests do anything.
 */
#include "services/ads/offline/MoPubAdManager.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/time/Time.h"
#include "services/root/CoroutineRunner.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::Development {
namespace {

// Half a second is exact in binary, so wake-up times such as 6 or 22 can be compared as doubles
// without a tolerance.
constexpr double Dt = 0.5;

std::string Name(AdResult result) {
    return std::string(ToString(result));
}

class MoPubAdManagerTest : public ::testing::Test {
protected:
    // Initialize, the draw source and the unit setup come before any request. The status stays off
    // here, so each test that wants attempts has to call SetStatus(true) itself.
    MoPubAdManagerTest() {
        mopub.Initialize(
            engine::GameObject::Create("MoPubAdManagerCoroutineRunner").AddComponent<CoroutineRunner>(),
            "int", true);
        mopub.SetRandomDraw([this] {
            drawTimes.push_back(engine::Time::UnscaledTimeAsDouble());
            // Queued draws are used first, one per call; once the queue is empty, fallbackDraw
            // answers. Its default of 0 fills a request, so a test that sets nothing gets a load
            // on the first attempt.
            if (draws.empty()) return fallbackDraw;
            const int d = draws.front();
            draws.pop_front();
            return d;
        });
        mopub.SetupInterstitial({"int"});
        mopub.SetupRewardedVideo({"rv"});
        mopub.SetupBanner({"ban"});
        results = mopub.OnRewardedVideoShowEvent().Subscribe(
            [this](std::string unit, std::string from, AdResult r) {
                shows.push_back(unit + " " + from + " " + Name(r));
            });
        closes = mopub.OnInterstitialShowEvent().Subscribe(
            [this](std::string unit, AdResult r) { shows.push_back(unit + " " + Name(r)); });
    }
    void Step(double seconds) { world.StepSeconds(seconds, Dt); }

    // Declared first, so the world is built before the wrapper and destroyed after it and the
    // subscriptions.
    engine::test::TestWorld world;
    MoPubAdManager mopub;
    std::deque<int> draws;
    int fallbackDraw = 0;
    std::vector<double> drawTimes;
    std::vector<std::string> shows;
    engine::Subscription results, closes;
};

TEST_F(MoPubAdManagerTest, SwitchedOffItIgnoresEveryRequestButStillReportsAFilledBanner) {
    mopub.RequestInterstitialAd("int");
    mopub.RequestRewardedVideo("rv");
    mopub.RequestBanner("ban", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    Step(2);
    EXPECT_TRUE(drawTimes.empty());
    EXPECT_EQ(mopub.InterstitialStatus("int"), AdRequestStatus::NONE);

    mopub.SetStatus(true);
    mopub.RequestBanner("ban", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    mopub.RequestInterstitialAd("int");
    // The banner filled inside its request call, but the interstitial draws in a routine and needs
    // at least one frame.
    Step(1);
    ASSERT_TRUE(mopub.IsInterstitialReady("int"));
    mopub.SetStatus(false);
    EXPECT_TRUE(mopub.IsBannerReady("ban"));
    EXPECT_FALSE(mopub.IsInterstitialReady("int"));
    mopub.HideBanner("ban");
    mopub.ShowBanner("ban");
    EXPECT_FALSE(mopub.IsBannerShown("ban")) << "ShowBanner does nothing while switched off";
    mopub.ShowInterstitialAd("int");
    EXPECT_TRUE(shows.empty());
}

TEST_F(MoPubAdManagerTest, AttemptsBackOffAlongTheTableInRealTimeUntilOneFills) {
    mopub.SetStatus(true);
    mopub.SetInterstitialParameters({6, 16, 36, 61});
    fallbackDraw = 90;  // never fills
    // With the time scale at 0, scaled time stands still, so the attempts below happen only if the
    // routine waits in unscaled time.
    engine::Time::SetTimeScale(0);
    mopub.RequestInterstitialAd("int");
    mopub.RequestInterstitialAd("int");  // a second request while one runs starts nothing
    EXPECT_EQ(mopub.InterstitialStatus("int"), AdRequestStatus::REQUESTING);
    Step(181);
    // Each gap counts from the previous attempt: 6, 6 + 16 = 22, 22 + 36 = 58, 58 + 61 = 119.
    // After the end of the table the last gap repeats, giving 119 + 61 = 180.
    EXPECT_EQ(drawTimes, (std::vector<double>{6, 22, 58, 119, 180}));
    EXPECT_EQ(mopub.InterstitialStatus("int"), AdRequestStatus::NO_FILL);

    // The clock is at 181 and the next attempt is due at 180 + 61 = 241, which this step passes.
    // 84 is the highest draw that fills.
    draws = {84};
    Step(61);
    EXPECT_EQ(mopub.InterstitialStatus("int"), AdRequestStatus::FILLED);
    EXPECT_EQ(drawTimes.back(), 241);
    Step(200);
    EXPECT_EQ(drawTimes.size(), 6u) << "a fill ends the routine";
}

TEST_F(MoPubAdManagerTest, EachAttemptFillsEightyFiveInAHundred) {
    mopub.SetStatus(true);
    struct Case {
        int draw;
        AdRequestStatus status;
    };
    // Both ends of each range are tried: 0 to 84 fills, 85 to 94 is NO_FILL, 95 to 99 is ERROR.
    for (const Case c : {Case{0, AdRequestStatus::FILLED}, Case{84, AdRequestStatus::FILLED},
                         Case{85, AdRequestStatus::NO_FILL}, Case{94, AdRequestStatus::NO_FILL},
                         Case{95, AdRequestStatus::ERROR}, Case{99, AdRequestStatus::ERROR}}) {
        // Ends what the previous case left behind. After a draw that did not fill, the old routine
        // would still be retrying, and a request made while one runs starts nothing.
        mopub.RestartRewardedVideo();
        draws = {c.draw};
        fallbackDraw = 90;
        mopub.RequestRewardedVideo("rv");
        Step(Dt);  // the gap 0 ends on the next frame
        EXPECT_EQ(mopub.RewardedStatus("rv"), c.status) << c.draw;
        EXPECT_EQ(mopub.HasRewardedVideo("rv"), c.status == AdRequestStatus::FILLED) << c.draw;
    }
}

TEST_F(MoPubAdManagerTest, NoAttemptWhileTheNetworkIsUnreachable) {
    mopub.SetStatus(true);
    mopub.SetRewardedVideoParameters({6});
    engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
    mopub.RequestRewardedVideo("rv");
    Step(3.0);
    // The network returns at 3 s but is noticed at 4 s, and the full gap follows: 4 + 6 = 10. The
    // fallback draw of 0 then fills and ends the routine, so one time is logged.
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Step(10);
    EXPECT_EQ(drawTimes, (std::vector<double>{10})) << "looked again at 4 s, then waited 6 s";
}

TEST_F(MoPubAdManagerTest, AShownInterstitialIsRequestedAgainAShownRewardedVideoIsNot) {
    mopub.SetStatus(true);
    mopub.RequestInterstitialAd("int");
    mopub.RequestRewardedVideo("rv");
    Step(Dt);
    mopub.ShowInterstitialAd("int");
    EXPECT_EQ(mopub.InterstitialStatus("int"), AdRequestStatus::REQUESTING);

    struct Case {
        int draw;
        std::string shown;
    };
    for (const Case& c : {Case{84, "rv Chest REWARD"}, Case{85, "rv Chest CLOSE"}, Case{94, "rv Chest CLOSE"},
                          Case{95, "rv Chest ERROR"}}) {
        mopub.RequestRewardedVideo("rv");
        Step(Dt);
        ASSERT_TRUE(mopub.HasRewardedVideo("rv"));
        // Queued only after the load has filled from the fallback draw, so this number decides the
        // result of the show and not the request. The show uses the same borders as a fill.
        draws = {c.draw};
        mopub.ShowRewardedVideo("rv", "Chest");
        EXPECT_EQ(shows.back(), c.shown);
        EXPECT_EQ(mopub.RewardedStatus("rv"), AdRequestStatus::NONE);
        Step(5);
        EXPECT_EQ(mopub.RewardedStatus("rv"), AdRequestStatus::NONE) << "waits to be requested";
    }
    EXPECT_EQ(shows.front(), "int CLOSE");
    EXPECT_TRUE(mopub.GetAvailableRewards("rv").empty());
}

TEST_F(MoPubAdManagerTest, ABannerRequestDrawsOnceAndShowsExactlyWhatIsReady) {
    mopub.SetStatus(true);
    std::vector<std::string> loaded;
    auto s = mopub.OnBannerLoadedEvent().Subscribe(
        [&](std::string unit, float h) { loaded.push_back(unit + " " + std::to_string(h)); });
    // Only 0 and 84 fill, hence two loaded events. The 90 after the 0 also shows that a failed
    // request takes down a banner that was ready.
    for (const int d : {0, 90, 84, 97, 85}) {
        draws = {d};
        mopub.RequestBanner("ban", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
        EXPECT_EQ(mopub.IsBannerReady("ban"), d < 85) << d;
        EXPECT_EQ(mopub.IsBannerShown("ban"), mopub.IsBannerReady("ban")) << d;
    }
    EXPECT_EQ(loaded, (std::vector<std::string>{"ban 50.000000", "ban 50.000000"}));
    mopub.RequestBanner("unknown", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    EXPECT_EQ(drawTimes.size(), 5u) << "an unknown unit draws nothing";

    mopub.DisableBanner();
    EXPECT_FALSE(mopub.IsBannerEnabled());
    // Disabling forgets the units: the status is nullopt, as for no such unit, and not NONE.
    EXPECT_EQ(mopub.BannerStatus("ban"), std::nullopt);
    mopub.EnableBanner({"ban", "ban2"});
    EXPECT_TRUE(mopub.IsBannerEnabled());
    EXPECT_EQ(mopub.BannerStatus("ban"), AdRequestStatus::NONE);
    EXPECT_EQ(mopub.BannerStatus("ban2"), AdRequestStatus::NONE);
}

TEST_F(MoPubAdManagerTest, RestartsAndDisablingStopTheRoutines) {
    mopub.SetStatus(true);
    // A gap of 5 s keeps both routines waiting when Restart and the disabling cut in. A survivor
    // would draw during the 20 s step and show up in drawTimes.
    mopub.SetInterstitialParameters({5});
    mopub.SetRewardedVideoParameters({5});
    mopub.RequestInterstitialAd("int");
    mopub.RequestRewardedVideo("rv");
    mopub.Restart();
    EXPECT_EQ(mopub.InterstitialStatus("int"), AdRequestStatus::NONE);
    EXPECT_EQ(mopub.RewardedStatus("rv"), AdRequestStatus::NONE);
    mopub.RequestInterstitialAd("int");
    mopub.DisableInterstitialAd();
    EXPECT_FALSE(mopub.IsInterstitialEnabled());
    mopub.RequestInterstitialAd("int");
    Step(20);
    EXPECT_TRUE(drawTimes.empty());
    mopub.EnableInterstitialAd({"int"});
    EXPECT_EQ(mopub.InterstitialStatus("int"), AdRequestStatus::NONE);
}

TEST_F(MoPubAdManagerTest, AnEmptyGapTableIsLoggedAndReadAsZero) {
    mopub.SetStatus(true);
    engine::log::LogCapture capture;
    mopub.SetInterstitialParameters({});
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "empty interstitial request gap table"));
    mopub.RequestInterstitialAd("int");
    Step(Dt);
    EXPECT_EQ(drawTimes, (std::vector<double>{Dt}));
}

// Uses no fixture, because the wrapper has to be destroyed while the world and the runner's object
// live on.
TEST(MoPubAdManagerLifetimeTest, DestroyingTheWrapperStopsItsRoutines) {
    engine::test::TestWorld world;
    auto mopub = std::make_unique<MoPubAdManager>();
    mopub->Initialize(engine::GameObject::Create("Host").AddComponent<CoroutineRunner>(), "", true);
    mopub->SetStatus(true);
    mopub->SetupInterstitial({"int"});
    // The 1 s gap leaves the routine suspended at the moment of reset, so a later resume would be
    // possible.
    mopub->SetInterstitialParameters({1});
    mopub->RequestInterstitialAd("int");
    mopub.reset();
    world.Step(120);  // under the sanitizers: no resume touches the freed wrapper
}

}  // namespace
}  // namespace Vantora::Qarvel::Development
