// The mediation wrapper's shows, result events, analytics and attribution events, impressions
// and value accounting, against the fake SDK.

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "services/userproperties/FirebaseUserProperties.h"
#include "tests/services/ads/mediation/MediationFixture.h"

namespace Vantora::Qarvel::Production::test {
namespace {

using MoPubAdManagerShowTest = MediationFixture;

std::string Param(const EventParameters& parameters, const std::string& key) {
    const EventValue* value = parameters.Find(key);
    return value ? ToString(*value) : "<missing>";
}

std::vector<std::string> Callbacks(const AppTrackingEvent& event) {
    return event.CallbackList().value_or(std::vector<std::string>{});
}

TEST_F(MoPubAdManagerShowTest, TheRewardedResultAtCloseIsWhatTheShowReported) {
    struct Case {
        std::vector<const char*> reports;  // "reward" / "fail" before the close
        const char* result;
    };
    const Case cases[] = {
        {{}, "CLOSE"},
        {{"reward"}, "REWARD"},
        {{"fail"}, "ERROR"},
        {{"fail", "reward"}, "REWARD"},  // a later report overwrites an earlier one
        {{"reward", "fail"}, "ERROR"},
    };
    int n = 0;
    for (const Case& c : cases) {
        results.clear();
        LoadRewarded();
        const std::string from = "Placement" + std::to_string(++n);
        mopub.ShowRewardedVideo("rv", from);
        EXPECT_EQ(RewardedStatus(), AdRequestStatus::NONE) << "reset once handed to the SDK";
        for (const std::string report : c.reports) {
            if (report == "reward") sdk->events.RewardedVideoReceivedReward.Raise("rv", "coins", 5);
            if (report == "fail") sdk->events.RewardedVideoFailedToPlay.Raise("rv", "decoder");
        }
        sdk->events.RewardedVideoClosed.Raise("rv");
        EXPECT_EQ(results, (std::vector<std::string>{"rv " + from + " " + c.result})) << from;
        EXPECT_EQ(SentNamed("AD_REW_SHOW").back(), std::string("AD_REW_SHOW_") + c.result + "_Mopub") << from;
        sdk->events.RewardedVideoClosed.Raise("rv");
        EXPECT_EQ(results.back(), "rv " + from + " CLOSE") << "every close is reported; the result was reset";
    }
}

// The SDK need not confirm a show: a video that plays for 30 s without "shown" and then closes
// after its reward is reported as a REWARD, and nothing is reported before the close.
TEST_F(MoPubAdManagerShowTest, AShowNeverConfirmedAsShownThatClosesWithARewardAfter30SecondsPays) {
    LoadRewarded();
    mopub.ShowRewardedVideo("rv", "3MoreKeys");
    Step(29.5);
    sdk->events.RewardedVideoReceivedReward.Raise("rv", "coins", 5);
    Step(0.5);
    EXPECT_TRUE(results.empty()) << "the close ends the show";
    sdk->events.RewardedVideoClosed.Raise("rv");
    EXPECT_EQ(results, (std::vector<std::string>{"rv 3MoreKeys REWARD"}));
    EXPECT_EQ(SentNamed("AD_REW_SHOW"), (std::vector<std::string>{"AD_REW_SHOW_REWARD_Mopub"}));
}

// Without a close after a failure to play the game would wait for ever, its time stopped: the
// wrapper reports the recorded result itself after a few seconds. A close within them ends the
// wait; a close that comes after it is still reported.
TEST_F(MoPubAdManagerShowTest, AFailureToPlayWithoutACloseIsReportedAfterAFewSeconds) {
    engine::log::LogCapture log;
    LoadRewarded();
    mopub.ShowRewardedVideo("rv", "WheelRewarded");
    sdk->events.RewardedVideoFailedToPlay.Raise("rv", "decoder");
    Step(MoPubAdManager::RewardedCloseAfterFailureTimeout - 0.5);
    EXPECT_TRUE(results.empty());
    Step(1);
    EXPECT_EQ(results, (std::vector<std::string>{"rv WheelRewarded ERROR"}));
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning,
                             "Rewarded video on rv failed to play and did not close; reported without the close"));
    sdk->events.RewardedVideoClosed.Raise("rv");
    EXPECT_EQ(results.back(), "rv WheelRewarded CLOSE") << "the late close is reported too";

    results.clear();
    LoadRewarded();
    mopub.ShowRewardedVideo("rv", "RewardedChest");
    sdk->events.RewardedVideoFailedToPlay.Raise("rv", "decoder");
    Step(1);
    sdk->events.RewardedVideoClosed.Raise("rv");
    Step(MoPubAdManager::RewardedCloseAfterFailureTimeout + 1);
    EXPECT_EQ(results, (std::vector<std::string>{"rv RewardedChest ERROR"})) << "the close ended the wait";
}

TEST_F(MoPubAdManagerShowTest, ARestartDuringARewardedShowKeepsItsResult) {
    // A long ad can count as a new session, whose configuration apply restarts the ad layer.
    LoadRewarded();
    mopub.ShowRewardedVideo("rv", "3MoreKeys");
    mopub.Restart();
    sdk->events.RewardedVideoReceivedReward.Raise("rv", "coins", 5);
    sdk->events.RewardedVideoClosed.Raise("rv");
    EXPECT_EQ(results, (std::vector<std::string>{"rv 3MoreKeys REWARD"}));
}

TEST_F(MoPubAdManagerShowTest, AShowThatThrowsReportsAnErrorInsideTheCallAndStillResets) {
    engine::log::LogCapture log;
    LoadRewarded();
    sdk->throwOnShow = true;
    mopub.ShowRewardedVideo("rv", "RewardedChest");
    EXPECT_EQ(results, (std::vector<std::string>{"rv RewardedChest ERROR"}));
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "MopubAdManager - show broke"));
    EXPECT_EQ(RewardedStatus(), AdRequestStatus::NONE);
    Step(20);
    EXPECT_EQ(results.size(), 1u) << "no time-out result after an error already reported";

    mopub.RequestInterstitialAd("int");
    sdk->events.InterstitialLoaded.Raise("int");
    mopub.ShowInterstitialAd("int");
    EXPECT_EQ(results.back(), "int ERROR");
    EXPECT_EQ(InterstitialStatus(), AdRequestStatus::NONE);
}

TEST_F(MoPubAdManagerShowTest, NoShowAndNoEventForAUnitThatIsNotReady) {
    mopub.ShowRewardedVideo("rv", "ShopRewardedChest");
    mopub.ShowInterstitialAd("int");
    Step(20);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(sdk->CallsStartingWith("Show").empty());
    EXPECT_TRUE(SentNamed("START").empty());
}

TEST_F(MoPubAdManagerShowTest, AnInterstitialShowReportsItsFillAndItsDismissal) {
    mopub.RequestInterstitialAd("int");
    Step(1.5);
    sdk->events.InterstitialLoaded.Raise("int");
    sdk->events.AdapterResponseTime.Raise("int", 0.25f);
    sdk->events.ImpressionTracked.Raise(
        "int", ImpressionData{"group-7", "Int_ab-1-2-3-2_5-NetX", 0.0025, "exact", "NetY"});
    mopub.ShowInterstitialAd("int");

    ASSERT_EQ(tracking->TrackedEvents().size(), 1u);
    const AppTrackingEvent& shown = tracking->TrackedEvents()[0];
    EXPECT_EQ(shown.EventToken(), "int_shown");
    EXPECT_EQ(Callbacks(shown),
              (std::vector<std::string>{"med", "mopub", "adUnit", "int", "item", "group-7", "respT", "1.50",
                                        "netRespT", "0.25", "precType", "1", "rev", "250"}));
    const auto starts = analytics->EventsNamed("AD_INT_START_Mopub");
    ASSERT_EQ(starts.size(), 2u) << "the design-event backend alone, then with parameters";
    EXPECT_EQ(starts[0].platforms, (std::vector<AnalyticPlatform>{AnalyticPlatform::GameAnalytics}));
    const EventParameters& p = starts[1].parameters;
    EXPECT_EQ(p.begin()->first, "responseTime");
    EXPECT_EQ(Param(p, "LineItemName"), "Int_ab-1-2-3-2_5-NetX");
    EXPECT_EQ(Param(p, "EstValue"), "0.0025");
    EXPECT_EQ(Param(p, "Undisclosed"), "0");
    EXPECT_DOUBLE_EQ(FirebaseUserProperties::QV_estLTV_ALL_DOUBLE(), 0.0025);
    EXPECT_EQ(sdk->CallsStartingWith("ShowInterstitialAd"),
              (std::vector<std::string>{"ShowInterstitialAd int"}));

    sdk->events.ImpressionTracked.Raise("int", ImpressionData{"late", "late", 1.0, "exact", "NetY"});
    EXPECT_EQ(mopub.GetInterstitialFillData("int"), nullptr) << "an impression after the show is ignored";
    sdk->events.ImpressionTracked.Raise("nobody", ImpressionData{"x", "x", 1.0, "exact", "x"});

    sdk->events.InterstitialDismissed.Raise("int");
    EXPECT_EQ(results, (std::vector<std::string>{"int CLOSE"}));
    EXPECT_EQ(SentNamed("AD_INT_SHOW"), (std::vector<std::string>{"AD_INT_SHOW_CLOSE_Mopub"}));
    EXPECT_EQ(SentNamed("AD_INT_REQ"), (std::vector<std::string>{"AD_INT_REQ_FILLED_Mopub"}));
}

TEST_F(MoPubAdManagerShowTest, ARewardedShowWithoutAFillRecordSendsTheValuesOfANewOne) {
    LoadRewarded();
    mopub.Restart();  // the SDK still holds the video; the record is gone
    ASSERT_TRUE(mopub.HasRewardedVideo("rv"));
    mopub.ShowRewardedVideo("rv", "3MoreKeys");
    const auto starts = analytics->EventsNamed("AD_REW_START_Mopub");
    ASSERT_EQ(starts.size(), 2u);
    const EventParameters& p = starts[1].parameters;
    EXPECT_EQ(Param(p, "LineItemName"), "na");
    EXPECT_EQ(Param(p, "EstValue"), "-1");
    EXPECT_EQ(Param(p, "Undisclosed"), "1");
    EXPECT_EQ(FirebaseUserProperties::QV_undisclosed_RV(), "1");
    EXPECT_EQ(tracking->TrackedEvents().at(0).EventToken(), "rv_shown");
}

// Each banner load waits for an impression to be applied to its fill record, without a time-out
// and through restarts: two loads and two impressions book the banner twice, and an impression
// that came just before a restart still books its load.
TEST_F(MoPubAdManagerShowTest, EachBannerLoadIsBookedOnceAnImpressionArrives) {
    const ImpressionData exact{"g", "Banner", 0.0025, "exact", "NetB"};
    mopub.RequestBanner("ban", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    std::vector<float> heights;
    engine::Subscription loaded =
        mopub.OnBannerLoadedEvent().Subscribe([&](std::string, float height) { heights.push_back(height); });
    sdk->events.AdLoaded.Raise("ban", 50);
    sdk->events.AdLoaded.Raise("ban", 50);  // a second load before the impression
    Step(600);
    EXPECT_TRUE(analytics->EventsNamed("AD_BANNER_REQ_FILLED").empty()) << "waits for the impression";
    sdk->events.ImpressionTracked.Raise("ban", exact);
    Step(1);
    EXPECT_EQ(analytics->EventsNamed("AD_BANNER_REQ_FILLED").size(), 2u)
        << "one impression books one load (design-event backend, then with parameters)";
    sdk->events.ImpressionTracked.Raise("ban", exact);
    Step(1);
    const auto filled = analytics->EventsNamed("AD_BANNER_REQ_FILLED");
    ASSERT_EQ(filled.size(), 4u) << "two loads, two impressions: booked twice";
    EXPECT_EQ(Param(filled[3].parameters, "EstValue"), "0.0025");
    EXPECT_EQ(Param(filled[3].parameters, "Undisclosed"), "0");
    EXPECT_EQ(heights, (std::vector<float>{50, 50}));
    EXPECT_DOUBLE_EQ(FirebaseUserProperties::QV_estLTV_ALL_DOUBLE(), 0.005);

    sdk->events.AdLoaded.Raise("ban", 50);
    sdk->events.ImpressionTracked.Raise("ban", exact);
    mopub.Restart();  // in the same frame, before the wait looks again
    sdk->events.ImpressionTracked.Raise("ban", exact);  // the reset record has no fill: ignored
    Step(1);
    EXPECT_EQ(analytics->EventsNamed("AD_BANNER_REQ_FILLED").size(), 6u) << "the restart stopped no wait";
    EXPECT_DOUBLE_EQ(FirebaseUserProperties::QV_estLTV_ALL_DOUBLE(), 0.0075);
}

}  // namespace
}  // namespace Vantora::Qarvel::Production::test
