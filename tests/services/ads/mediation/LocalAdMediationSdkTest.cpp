// The mediation wrapper over the local ad SDK, end to end on the screen: the rewarded contract
// as an offer of the game follows it, the interstitial placeholder, the banner bar, and loads
// that fail.

#include "services/ads/sdk/LocalAdMediationSdk.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "services/userproperties/FirebaseUserProperties.h"
#include "tests/services/ads/mediation/MediationFixture.h"

namespace Vantora::Qarvel::Production::test {
namespace {

// Corners 0 and 2 lie opposite each other, so their average is the middle: (0, 0) and (100, 40)
// give (50, 20). The result is used both as a point to tap and to compare positions.
engine::Vector2 Centre(engine::Component& element) {
    const auto corners = engine::RectTransform::Require(element.gameObject()).WorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The fixture's services with the local SDK in place of the fake.
class LocalAdMediationSdkTest : public MediationFixture {
protected:
    // Brings the wrapper up as a game would: enabled first, then started, then given its units.
    // The start is reported only after a delay, so subscribing after Initialize still catches it
    // within the half second stepped at the end.
    LocalAdMediationSdkTest() {
        local->isEnabled = true;
        local->Initialize(host, "int", true);
        local->SetupInterstitial({"int"});
        local->SetupRewardedVideo({"rv"});
        local->SetupBanner({"ban"});
        initialized = local->OnMoPubSdkInitializedEvent().Subscribe(
            [this](std::string unit) { initializedUnit = unit; });
        Step(0.5);
    }

    // A rewarded offer of the game: subscribes, shows with its placement, ignores other
    // placements, unsubscribes on its own result and grants only on REWARD. Returns whether the
    // show was made (there was a video).
    bool Offer(const std::string& placement) {
        if (!local->HasRewardedVideo("rv")) return false;
        // Subscribes before the show, so even a result raised inside the show call would be heard.
        // There is a single `offerResult`, so only one offer can wait at a time.
        offerResult = local->OnRewardedVideoShowEvent().Subscribe(
            [this, placement](std::string, std::string from, AdResult r) {
                if (from != placement) return;
                offerResults.push_back(Name(r));
                if (r == AdResult::REWARD) ++granted;
                // Ends the subscription on the offer's first own result, whatever it is, so a
                // later video cannot pay this offer again.
                offerResult.Reset();
            });
        local->ShowRewardedVideo("rv", placement);
        return true;
    }

    // Shared with the wrapper below; the fixture keeps its own pointer to change the options and
    // look at what is on the screen.
    std::shared_ptr<LocalAdMediationSdk> localSdk = std::make_shared<LocalAdMediationSdk>();
    std::unique_ptr<MoPubAdManager> local = std::make_unique<MoPubAdManager>(localSdk);
    engine::Subscription initialized, offerResult;
    std::string initializedUnit;
    std::vector<std::string> offerResults;
    int granted = 0;
    engine::InputSimulator input;
};

TEST_F(LocalAdMediationSdkTest, ARewardedOfferGrantsOnlyWhenTheVideoIsWatchedToTheEnd) {
    EXPECT_EQ(initializedUnit, "int") << "the start is reported after its delay";
    local->RequestRewardedVideo("rv");
    EXPECT_FALSE(Offer("3MoreKeys")) << "not filled yet: no show";
    // The request is made but its fill takes this long, which is why the offer just before was
    // refused.
    Step(localSdk->Options().fillDelaySeconds);
    ASSERT_TRUE(local->HasRewardedVideo("rv"));

    engine::Time::SetTimeScale(0);  // the game is frozen behind the ad; the ad counts real time
    ASSERT_TRUE(Offer("3MoreKeys"));
    engine::Ref<AdPlaceholder> ad = localSdk->Placeholder();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->canvas->Enabled());
    EXPECT_EQ(ad->titleText->text(), "Ad");
    EXPECT_EQ(ad->countdownText->text(), "5");
    Step(2);
    // Two of the five seconds have passed, 5 - 2 = 3, although the time scale is 0.
    EXPECT_EQ(ad->countdownText->text(), "3");
    EXPECT_TRUE(offerResults.empty());
    // 2 + 3.25 = 5.25 seconds in all, just past the countdown of five, so the video counts as
    // watched to the end.
    Step(3.25);
    EXPECT_EQ(offerResults, (std::vector<std::string>{"REWARD"}));
    EXPECT_EQ(granted, 1);
    // The result is raised first; the placeholder is checked for removal only after one more
    // frame.
    Step(Dt);
    EXPECT_FALSE(localSdk->Placeholder()) << "the placeholder is gone";
    EXPECT_GT(FirebaseUserProperties::QV_estLTV_ALL_DOUBLE(), 0) << "the impression carried revenue";

    // The first video is used up, so the next offer needs a new load. The time scale is still 0,
    // so the fill delay also has to run on real time.
    local->RequestRewardedVideo("rv");
    Step(localSdk->Options().fillDelaySeconds);
    ASSERT_TRUE(Offer("WheelRewarded"));
    // One second into the countdown, so the tap on the close button comes well before a reward is
    // due.
    Step(1);
    ad = localSdk->Placeholder();
    ASSERT_TRUE(ad);
    input.Tap(Centre(*ad->closeButton));
    // A few frames for the tap to be handled and for the placeholder to go away.
    world.Step(3);
    EXPECT_EQ(offerResults, (std::vector<std::string>{"REWARD", "CLOSE"})) << "closed early";
    // Still 1 from the first video: the closed one added a result but no grant.
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(localSdk->Placeholder());

    EXPECT_FALSE(Offer("RewardedChest")) << "shown once per load";
    local->ShowRewardedVideo("rv", "RewardedChest");
    Step(20);
    EXPECT_EQ(offerResults.size(), 2u) << "no event after a show that was not made";
}

TEST_F(LocalAdMediationSdkTest, AnInterstitialCoversTheGameUntilItsCountdownEndsAndABannerIsABar) {
    std::vector<std::string> closes;
    engine::Subscription sub = local->OnInterstitialShowEvent().Subscribe(
        [&](std::string unit, AdResult r) { closes.push_back(unit + " " + Name(r)); });
    local->RequestInterstitialAd("int");
    local->RequestBanner("ban", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    // Both loads were requested in the same frame, so one delay fills the interstitial and the
    // banner.
    Step(localSdk->Options().fillDelaySeconds);
    ASSERT_TRUE(local->IsInterstitialReady("int"));
    local->ShowInterstitialAd("int");
    ASSERT_TRUE(localSdk->Placeholder());
    EXPECT_FALSE(localSdk->Placeholder()->IsRewarded());
    // The extra frame puts the time past the end of the countdown instead of exactly on it.
    Step(localSdk->Options().showSeconds + Dt);
    EXPECT_EQ(closes, (std::vector<std::string>{"int CLOSE"}));
    // An exact sum of two revenues, so an impression that is missed or counted twice fails here.
    EXPECT_DOUBLE_EQ(FirebaseUserProperties::QV_estLTV_ALL_DOUBLE(),
                     localSdk->Options().interstitialRevenue + localSdk->Options().bannerRevenue)
        << "the shown interstitial and the banner's impression";

    engine::Ref<AdBannerBar> bar = localSdk->Banner("ban");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_TRUE(local->IsBannerShown("ban"));
    ASSERT_TRUE(bar->labelText);
    // The parent of the label is the bar, so this compares the text with the box around it. Both
    // centres may differ by half a unit per axis.
    const engine::Vector2 barCentre = Centre(*bar->labelText->transform().Parent());
    const engine::Vector2 labelCentre = Centre(*bar->labelText);
    EXPECT_NEAR(labelCentre.x, barCentre.x, 0.5f);
    EXPECT_NEAR(labelCentre.y, barCentre.y, 0.5f) << "the label sits in the bar, not on its edge";
    local->HideBanner("ban");
    EXPECT_FALSE(bar->IsShown());
    local->ShowBanner("ban");
    EXPECT_TRUE(bar->IsShown());
    local->DestroyBanner("ban");
    // Destruction is complete a frame later. The reference taken earlier then turns false, which
    // shows that the bar is gone and not just hidden.
    Step(Dt);
    EXPECT_FALSE(bar);
}

TEST_F(LocalAdMediationSdkTest, LoadsFailWithoutANetworkOrWithoutFill) {
    // Set before the request, so that the load meets a missing network.
    engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
    local->RequestBanner("ban", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    Step(localSdk->Options().fillDelaySeconds);
    EXPECT_EQ(local->BannerRequest("ban")->requestStatus, AdRequestStatus::ERROR);
    // The network is back before the second half, so only the lack of fill can make the
    // interstitial fail.
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    localSdk->Options().noFill = true;
    local->RequestInterstitialAd("int");
    Step(localSdk->Options().fillDelaySeconds + Dt);
    // In contrast to the banner, which ends in ERROR, a failed interstitial load goes back to
    // requesting.
    EXPECT_EQ(local->InterstitialRequest("int")->requestStatus, AdRequestStatus::REQUESTING) << "retrying";
    // Exactly one event up to this moment, and its text names the reason, so a failure for lack of
    // fill can be told from others.
    EXPECT_EQ(SentNamed("AD_INT_REQ"), (std::vector<std::string>{"AD_INT_REQ_NO_FILL_Mopub"}));
}

}  // namespace
}  // namespace Vantora::Qarvel::Production::test
