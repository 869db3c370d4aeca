/*
 * The tests drive the static facade QV_AdUtility against ScriptedAdManager and check what reaches
 * the ad layer and what reaches the game. On the way down the facade takes the first unit of the
 * matching list in the configuration that SetUp stores. On the way back a result enters through a
 * Handle function, is raised as an event, and is followed by a request for the next ad. No ad
 * layer is installed by default: a test calls InstallAdLayer when it wants one.
 */
#include "services/ads/QV_AdUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/attribution/QV_AppTrackingAnalyticUtility.h"
#include "services/root/Qarvel.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

// A scripted ad layer: answers from its flags, records every call, and, like the real one,
// reports the result of a rewarded video it showed through the facade when told to finish it.
class ScriptedAdManager final : public IAdManager {
public:
    bool rewardedLoaded = false;
    bool interstitialLoaded = false;
    std::vector<std::string> calls;  // "Operation unitId [from]"

    void RequestInterstitialAd(const std::string& unitId) override {
        calls.push_back("RequestInterstitialAd " + unitId);
    }
    void ShowInterstitialAd(const std::string& unitId) override {
        calls.push_back("ShowInterstitialAd " + unitId);
    }
    bool IsInterstitialReady(const std::string&) override { return interstitialLoaded; }
    void RequestRewardedVideo(const std::string& unitId) override {
        calls.push_back("RequestRewardedVideo " + unitId);
    }
    // The call is recorded in both cases, but a video starts only if one is loaded. After a show
    // without a video, FinishRewardedVideo therefore fails its assertion instead of inventing a
    // result.
    void ShowRewardedVideo(const std::string& unitId, const std::string& from) override {
        calls.push_back("ShowRewardedVideo " + unitId + " " + from);
        if (rewardedLoaded) _showing = {unitId, from};
    }
    bool HasRewardedVideo(const std::string&) override { return rewardedLoaded; }
    void RequestBanner(const std::string& unitId, AdPosition position, MaxAdSize size) override {
        // A wrong position or size changes the recorded text, so a plain comparison of `calls`
        // checks both without further fields.
        const bool expected = position == AdPosition::BottomCenter && size == MaxAdSize::Width320Height50;
        calls.push_back("RequestBanner " + unitId + (expected ? "" : " unexpected place or size"));
    }
    bool IsBannerReady(const std::string&) override { return bannerReady; }
    void ShowBanner(const std::string& unitId) override { calls.push_back("ShowBanner " + unitId); }
    void HideBanner(const std::string& unitId) override { calls.push_back("HideBanner " + unitId); }
    bool bannerReady = false;

    // The running video ends with `result`.
    void FinishRewardedVideo(AdResult result) {
        ASSERT_FALSE(_showing.empty());
        // `_showing` is emptied before the result goes out, so a listener may start another video
        // from inside the event and that one is kept.
        const std::vector<std::string> showing = std::exchange(_showing, {});
        // The load is used up before the listeners run, so they already see no video. A test sets
        // the flag again for each further show.
        rewardedLoaded = false;
        QV_AdUtility::HandleRewardedAdShow(showing[0], showing[1], result);
    }

private:
    // Either empty or exactly {unit id, placement} of the running video.
    std::vector<std::string> _showing;
};

struct Result {
    std::string unitId, from;
    AdResult result;
    std::size_t callsSoFar;  // ad-layer calls made before the event was raised
};

class AdFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        MoPubAdManagerConfig config;
        // Two units per format, so the expectations on "rv-1", "int-1" and "banner-1" prove that
        // the facade takes the first one and not just the only one.
        config.RewardedAdUnits = {{"rewarded main", "rv-1"}, {"rewarded spare", "rv-2"}};
        config.InterstitialAdUnits = {{"interstitial main", "int-1"}, {"interstitial spare", "int-2"}};
        config.BannerAdUnits = {{"banner main", "banner-1"}, {"banner spare", "banner-2"}};
        Qarvel::MoPubAdManagerConfig = config;
    }

    std::shared_ptr<ScriptedAdManager> InstallAdLayer() {
        auto ads = std::make_shared<ScriptedAdManager>();
        QV_AdUtility::SetAdManager(ads);
        // The listener shares ownership of the ad layer, so reading the number of calls stays
        // valid even if another ad layer is installed later.
        _results = QV_AdUtility::OnRewardedAdWatched.Subscribe(
            [this, ads](const std::string& unitId, const std::string& from, AdResult result) {
                // Taking the call count here, inside the event, is what lets a test tell whether
                // the next request came before or after the listeners.
                results.push_back({unitId, from, result, ads->calls.size()});
            });
        return ads;
    }

    engine::test::TestWorld world;
    std::vector<Result> results;

private:
    engine::Subscription _results;
};

TEST_F(AdFacadeTest, WithoutAnAdLayerThereIsNoVideoAndNoInterstitialAndTheLogSaysSo) {
    engine::log::LogCapture capture;
    int events = 0;
    auto subscription = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [&events](const std::string&, const std::string&, AdResult) { ++events; });
    // Confirms the starting point: in a fresh world the facade has no ad layer, and the answers
    // below rest on that.
    EXPECT_FALSE(QV_AdUtility::AdManager());
    EXPECT_FALSE(QV_AdUtility::HasRewardedVideo());
    EXPECT_FALSE(QV_AdUtility::ShowRewardedAd("3MoreKeys"));
    EXPECT_FALSE(QV_AdUtility::ShowInterstitialAd("level"));
    // Gives a result that might come late the time to arrive, so zero events means none at all and
    // not merely none yet.
    world.StepSeconds(1.0);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Debug, "no rewarded video for \"3MoreKeys\""));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Debug, "no interstitial"));
}

TEST_F(AdFacadeTest, ARewardedVideoShowsOnTheFirstUnitAndItsResultCarriesThePlacementThenTheNextIsRequested) {
    auto ads = InstallAdLayer();
    ads->rewardedLoaded = true;
    EXPECT_TRUE(QV_AdUtility::HasRewardedVideo());
    EXPECT_TRUE(QV_AdUtility::ShowRewardedAd("3MoreKeys"));
    // The readiness query made before is not recorded by the scripted layer, so the show is the
    // whole list.
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewardedVideo rv-1 3MoreKeys"}));
    EXPECT_TRUE(results.empty());  // the result comes when the video ends

    ads->FinishRewardedVideo(AdResult::REWARD);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].unitId, "rv-1");
    EXPECT_EQ(results[0].from, "3MoreKeys");
    EXPECT_EQ(results[0].result, AdResult::REWARD);
    // One call so far is the show itself. The request checked below is the second entry and was
    // added only after the event.
    EXPECT_EQ(results[0].callsSoFar, 1u);  // the next request follows the event
    EXPECT_EQ(ads->calls.back(), "RequestRewardedVideo rv-1");
}

TEST_F(AdFacadeTest, AListenerThatUnsubscribesOnItsOwnPlacementGetsOnlyThatResult) {
    auto ads = InstallAdLayer();
    std::vector<AdResult> mine;
    // The listener has to reach its own subscription, which exists only once Subscribe has
    // returned. A shared holder, captured now and filled by the assignment below, solves that.
    auto token = std::make_shared<engine::Subscription>();
    *token = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [&mine, token](const std::string&, const std::string& from, AdResult result) {
            if (from != "RewardedChest") return;  // another offer's video
            // Unsubscribes from inside the running event. The line after it still uses a capture,
            // so the event must keep a listener alive until its call returns.
            token->Reset();
            mine.push_back(result);
        });
    ads->rewardedLoaded = true;
    ASSERT_TRUE(QV_AdUtility::ShowRewardedAd("WheelRewarded"));
    // This result belongs to another placement: it must neither be collected nor end the
    // subscription.
    ads->FinishRewardedVideo(AdResult::CLOSE);
    ads->rewardedLoaded = true;
    ASSERT_TRUE(QV_AdUtility::ShowRewardedAd("RewardedChest"));
    ads->FinishRewardedVideo(AdResult::ERROR);
    ads->rewardedLoaded = true;
    ASSERT_TRUE(QV_AdUtility::ShowRewardedAd("RewardedChest"));
    // Same placement as before, but the listener has already gone, so this REWARD must not reach
    // it.
    ads->FinishRewardedVideo(AdResult::REWARD);
    // Of CLOSE, ERROR and REWARD only ERROR is both on the right placement and in time. It also
    // shows that a failed video ends the subscription just as a reward would.
    EXPECT_EQ(mine, (std::vector<AdResult>{AdResult::ERROR}));
    EXPECT_EQ(results.size(), 3u);  // every result is raised
}

TEST_F(AdFacadeTest, WithNoVideoLoadedShowRewardedAdAnswersFalseAndNoResultComes) {
    auto ads = InstallAdLayer();
    EXPECT_FALSE(QV_AdUtility::HasRewardedVideo());
    EXPECT_FALSE(QV_AdUtility::ShowRewardedAd("GetRewardedItem"));
    // The ad layer still hears of the chance (it reports show chances itself).
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewardedVideo rv-1 GetRewardedItem"}));
    world.StepSeconds(1.0);
    EXPECT_TRUE(results.empty());
}

TEST_F(AdFacadeTest, AnEmptyAdUnitListIsAConfigurationErrorAnsweredAsNoAd) {
    auto ads = InstallAdLayer();
    // Both formats are loaded, so a false answer below can come only from the missing units.
    ads->rewardedLoaded = ads->interstitialLoaded = true;
    // Replaces the units from SetUp with empty lists after the ad layer is installed, so the
    // facade has to look at the configuration at the time of the call.
    Qarvel::MoPubAdManagerConfig = MoPubAdManagerConfig{};
    engine::log::LogCapture capture;
    EXPECT_FALSE(QV_AdUtility::HasRewardedVideo());
    EXPECT_FALSE(QV_AdUtility::ShowRewardedAd("3MoreKeys"));
    EXPECT_FALSE(QV_AdUtility::ShowInterstitialAd(""));
    // Without a unit id there is nothing to ask for, so the ad layer hears nothing. With a unit
    // but no video it does get the show call.
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "no rewarded ad unit"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "no interstitial ad unit"));
}

TEST_F(AdFacadeTest, AnInterstitialIsAskedForOnTheFirstUnitWhetherOrNotOneIsLoaded) {
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded);
        // A new ad layer in each pass, so `calls` holds the show of that pass alone.
        auto ads = InstallAdLayer();
        ads->interstitialLoaded = loaded;
        // The answer follows the loaded flag while the show call goes out in both passes. The
        // target text does not appear in that call.
        EXPECT_EQ(QV_AdUtility::ShowInterstitialAd("ignored target"), loaded);
        EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitialAd int-1"}));
    }
}

// An interstitial result reaches the game with an empty target, counts nothing for the ad goals
// (the show call counted it) and asks for the next interstitial, whatever the result.
TEST_F(AdFacadeTest, AnInterstitialResultIsRaisedCountsNothingAndTheNextIsRequested) {
    engine::PlayerPrefs::Open(world.DataDir());
    auto ads = InstallAdLayer();
    std::vector<std::string> seen;
    auto s = QV_AdUtility::OnInterstitialAdWatched.Subscribe(
        [&](const std::string& unitId, const std::string& target, AdResult) {
            seen.push_back(unitId + "|" + target);
        });
    ads->interstitialLoaded = true;
    QV_AdUtility::ShowInterstitialAd("shop");
    // The show has already brought the count to 1, so the same value after each result proves that
    // results add nothing.
    EXPECT_EQ(QV_AppTrackingAnalyticUtility::QV_AD_INT_COUNT(), 1);
    // ERROR stands between two CLOSE results, so the test also sees that a failure does not stop
    // the requests that follow it.
    for (AdResult result : {AdResult::CLOSE, AdResult::ERROR, AdResult::CLOSE}) {
        // Without this the list would grow by one request per pass and the exact comparison would
        // hold only in the first.
        ads->calls.clear();
        QV_AdUtility::HandleInterstitialAdShow("int-1", result);
        EXPECT_EQ(QV_AppTrackingAnalyticUtility::QV_AD_INT_COUNT(), 1);
        EXPECT_EQ(ads->calls, (std::vector<std::string>{"RequestInterstitialAd int-1"}));
    }
    // Three entries, one per result. Nothing follows the bar because the target is empty, although
    // the show was made with "shop".
    EXPECT_EQ(seen, (std::vector<std::string>(3, "int-1|")));
}

TEST_F(AdFacadeTest, TheBannerIsTheFirstBannerUnitAtTheBottomShownWhenReadyElseRequested) {
    auto ads = InstallAdLayer();
    // The scripted banner is not ready yet, so this call turns into a request for the unit.
    QV_AdUtility::ShowBanner();
    QV_AdUtility::HideBanner();  // not ready: nothing to hide
    ads->bannerReady = true;
    QV_AdUtility::ShowBanner();
    QV_AdUtility::HideBanner();
    // Four facade calls leave three entries: request, show and hide. The first HideBanner has to
    // stay silent, or a fourth entry would appear.
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"RequestBanner banner-1", "ShowBanner banner-1",
                                                    "HideBanner banner-1"}));
}

}  // namespace
}  // namespace Vantora::Qarvel
