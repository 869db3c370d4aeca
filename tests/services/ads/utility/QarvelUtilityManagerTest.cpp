#include "services/ads/utility/QarvelUtilityManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/attribution/QV_AppTrackingAnalyticUtility.h"
#include "tests/services/ads/AdLayerFixture.h"

namespace Vantora::Qarvel::test {
namespace {

using UtilityManagerTest = AdLayerTest;

// The interstitial rule on a virtual clock of 0.5-s frames, gap 15, with an interstitial always
// loaded: the level loads that call the facade, the closes that reset the timer, a restart of
// the ad layer (a configuration applied) and a rewarded result that holds interstitials back for
// a second. The timer counts the frame in which it starts twice (at its start and at that
// frame's end), hence the extra 0.5 s after the manager's start and after a restart.
TEST_F(UtilityManagerTest, TheInterstitialGapTimeline) {
    enum class Action { LevelLoad, Closes, FailsToShow, Restart, RewardedResult };
    struct Row {
        double at;
        Action action;
        float timerAfter;
        bool shown = false;     // a level load handed an interstitial to the wrapper
        bool reported = false;  // a level load reported a chance to show
    };
    using enum Action;
    const std::vector<Row> rows = {
        {10, LevelLoad, 10.5f, false, true},     // gap not reached
        {13.5, LevelLoad, 14.0f, false, true},   //
        {15, LevelLoad, 15.5f, true, true},      // the first load past the gap shows
        {20, Closes, 0.0f},                      // the close starts the gap again
        {33.5, LevelLoad, 13.5f, false, true},   //
        {35, LevelLoad, 15.0f, true, true},      // at the gap exactly: shows
        {35, Closes, 0.0f},                      //
        {45, Restart, 0.5f},                     // a restart starts the gap again
        {46, FailsToShow, 1.5f},                 // a result under the gap does not reset
        {59, LevelLoad, 14.5f, false, true},     // without the restart this would show
        {60.5, RewardedResult, 16.0f},           //
        {61, LevelLoad, 16.5f, false, true},     // 0.5 s after a rewarded result
        {61.5, LevelLoad, 17.0f, false, false},  // 1.0 s after: not more than 1 s; chance too soon
        {62, LevelLoad, 17.5f, true, false},     // 1.5 s after: shows; chance 1.0 s after the last
    };
    wrapper->interstitialLoaded = true;
    QarvelUtilityManager& manager = CreateUtilityManager();
    int shows = 0;
    std::size_t reports = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "t = " << row.at);
        AdvanceTo(row.at);
        switch (row.action) {
            case LevelLoad:
                EXPECT_TRUE(QV_AdUtility::ShowInterstitialAd(""));  // loaded, whether shown or not
                break;
            case Closes:
                wrapper->FinishInterstitial(AdResult::CLOSE);
                break;
            case FailsToShow:
                wrapper->FinishInterstitial(AdResult::ERROR);
                break;
            case Restart:
                ads->Restart();
                break;
            case RewardedResult:
                wrapper->rewardedLoaded = true;
                ASSERT_TRUE(QV_AdUtility::ShowRewardedAd("RewardedChest"));
                wrapper->FinishRewarded(AdResult::CLOSE);
                break;
        }
        shows += row.shown;
        reports += row.reported;
        EXPECT_EQ(wrapper->Count("ShowInterstitialAd int-1"), shows);
        EXPECT_EQ(Sent("AD_INT_OPP").size(), 2 * reports);
        EXPECT_FLOAT_EQ(manager.InterstitalWaitTimer(), row.timerAfter);
    }
    // Ad-goal counting: every one of the nine loads that found an interstitial loaded, and the
    // rewarded video, into one number.
    EXPECT_EQ(QV_AppTrackingAnalyticUtility::QV_AD_INT_COUNT(), 9 + 1);
    // Each result asked for the next interstitial.
    EXPECT_EQ(wrapper->Count("RequestInterstitialAd int-1"), 3 + 1 + 1);  // results + the two starts
}

// The ad-goal count of an interstitial is taken when the show call finds one loaded, whether the
// gap rule then holds it back or lets it show; nothing loaded, or a result, counts nothing.
TEST_F(UtilityManagerTest, AnInterstitialCountsForTheAdGoalsWhenLoadedWhetherShownOrHeldBack) {
    enum class Action { LevelLoad, Closes };
    struct Row {
        const char* name;
        double at;
        Action action;
        bool loaded;
        bool shown;
        int countAfter;
    };
    using enum Action;
    const Row rows[] = {
        {"loaded, held back by the gap", 5, LevelLoad, true, false, 1},
        {"loaded and shown", 20, LevelLoad, true, true, 2},
        {"the close", 25, Closes, true, false, 2},
        {"not loaded", 45, LevelLoad, false, false, 2},
    };
    CreateUtilityManager();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdvanceTo(row.at);
        wrapper->calls.clear();
        wrapper->interstitialLoaded = row.loaded;
        if (row.action == LevelLoad)
            EXPECT_EQ(QV_AdUtility::ShowInterstitialAd(""), row.loaded);
        else
            wrapper->FinishInterstitial(AdResult::CLOSE);
        EXPECT_EQ(wrapper->Count("ShowInterstitialAd int-1"), row.shown ? 1 : 0);
        EXPECT_EQ(QV_AppTrackingAnalyticUtility::QV_AD_INT_COUNT(), row.countAfter);
    }
}

TEST_F(UtilityManagerTest, WithAGapOfZeroOnlyARewardedResultHoldsInterstitialsBack) {
    gap = 0;
    wrapper->interstitialLoaded = true;
    CreateUtilityManager();
    AdvanceTo(2);
    for (int i = 0; i < 3; ++i) {
        QV_AdUtility::ShowInterstitialAd("");
        wrapper->FinishInterstitial(AdResult::CLOSE);
    }
    EXPECT_EQ(wrapper->Count("ShowInterstitialAd int-1"), 3);
    wrapper->rewardedLoaded = true;
    QV_AdUtility::ShowRewardedAd("WheelRewarded");
    wrapper->FinishRewarded(AdResult::REWARD);
    AdvanceTo(2.5);
    QV_AdUtility::ShowInterstitialAd("");
    EXPECT_EQ(wrapper->Count("ShowInterstitialAd int-1"), 3);
    AdvanceTo(3.5);
    QV_AdUtility::ShowInterstitialAd("");
    EXPECT_EQ(wrapper->Count("ShowInterstitialAd int-1"), 4);
}

TEST_F(UtilityManagerTest, TheTimerIsSetBackToTheGapAt9999SoInterstitialsStayAllowed) {
    QarvelUtilityManager& manager = CreateUtilityManager();
    for (int i = 0; i < 6; ++i) {
        world.Step(1, 3000.0);
        EXPECT_LT(manager.InterstitalWaitTimer(), 9999.0f);
        if (i >= 2) {
            EXPECT_TRUE(manager.CanShowInterstitial()) << i;
        }
    }
}

TEST_F(UtilityManagerTest, TheFirstRequestsWaitForTheSdkAndAreMadeAgainAfterEveryRestart) {
    wrapper->sdkInitialized = false;
    CreateUtilityManager();
    world.Step(5);
    EXPECT_TRUE(wrapper->calls.empty());
    wrapper->sdkInitialized = true;
    world.Step(1);
    const std::vector<std::string> requests = {"RequestBanner banner-1 320x50", "RequestRewardedVideo rv-1",
                                               "RequestInterstitialAd int-1"};
    EXPECT_EQ(wrapper->calls, requests);

    wrapper->calls.clear();
    ads->Restart();  // no services root: the wrapper is only reset, then Restarted is raised
    std::vector<std::string> afterRestart = {"Restart"};
    afterRestart.insert(afterRestart.end(), requests.begin(), requests.end());
    EXPECT_EQ(wrapper->calls, afterRestart);
}

TEST_F(UtilityManagerTest, ASecondManagerRemovesItsOwnObjectAndTheFirstStays) {
    QarvelUtilityManager& first = CreateUtilityManager();
    engine::Ref<engine::GameObject> second = &engine::GameObject::Create("second");
    second->AddComponent<QarvelUtilityManager>();
    world.Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(QarvelUtilityManager::Instance().Get(), &first);
    EXPECT_EQ(first.gameObject().Name(), "QarvelUtilityManager");
    // Results are relayed once, not twice.
    wrapper->rewardedLoaded = true;
    int results = 0;
    auto s = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [&](const std::string&, const std::string&, AdResult) { ++results; });
    QV_AdUtility::ShowRewardedAd("3MoreKeys");
    wrapper->FinishRewarded(AdResult::REWARD);
    EXPECT_EQ(results, 1);
}

// The rewarded contract from the game's side, through the facade, the device ad layer and the
// utility manager down to the wrapper: an offer subscribes, shows with its placement, ignores
// other placements, unsubscribes on its own and grants only on REWARD; a show that returned false
// never reports.
TEST_F(UtilityManagerTest, TheRewardedContractEndToEnd) {
    CreateUtilityManager();
    world.Step(2);

    struct Offer {
        std::string placement;
        int granted = 0;
        int results = 0;
        std::shared_ptr<engine::Subscription> token = std::make_shared<engine::Subscription>();

        bool Open() {
            *token = QV_AdUtility::OnRewardedAdWatched.Subscribe(
                [this](const std::string&, const std::string& from, AdResult result) {
                    if (from != placement) return;
                    token->Reset();
                    ++results;
                    if (result == AdResult::REWARD) ++granted;
                });
            return QV_AdUtility::ShowRewardedAd(placement);
        }
    };
    Offer chest{"RewardedChest"}, wheel{"WheelRewarded"};

    struct Row {
        Offer* offer;
        bool loaded;
        AdResult result;  // how the video ends (when one shows)
        int grantedAfter, resultsAfter;
    };
    const std::vector<Row> rows = {
        {&chest, true, AdResult::REWARD, 1, 1},
        {&chest, true, AdResult::CLOSE, 1, 2},  // closed early: no grant
        {&chest, true, AdResult::ERROR, 1, 3},
        {&wheel, true, AdResult::REWARD, 1, 1},  // another placement's result is not the chest's
        {&chest, false, AdResult::NONE, 1, 3},   // nothing loaded: false, no event
    };
    int rewardedShown = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.offer->placement);
        wrapper->rewardedLoaded = row.loaded;
        const std::size_t before = wrapper->calls.size();
        EXPECT_EQ(row.offer->Open(), row.loaded);
        if (row.loaded) {
            ++rewardedShown;
            EXPECT_EQ(wrapper->calls[before], "ShowRewardedVideo rv-1 " + row.offer->placement);
            EXPECT_EQ(row.offer->results, row.resultsAfter - 1);  // the result comes when the video ends
            wrapper->FinishRewarded(row.result);
            // The next video is asked for right after the result.
            EXPECT_EQ(wrapper->calls.back(), "RequestRewardedVideo rv-1");
            EXPECT_FALSE(row.offer->token->Active());
        } else {
            world.StepSeconds(30);
            EXPECT_TRUE(row.offer->token->Active());  // still waiting: the caller must not
            row.offer->token->Reset();
        }
        EXPECT_EQ(row.offer->granted, row.grantedAfter);
        EXPECT_EQ(row.offer->results, row.resultsAfter);
    }
    EXPECT_EQ(wheel.granted, 1);
    EXPECT_EQ(QV_AppTrackingAnalyticUtility::QV_AD_REW_COUNT(), rewardedShown);
}

}  // namespace
}  // namespace Vantora::Qarvel::test
