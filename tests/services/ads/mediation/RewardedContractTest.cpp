// The rewarded contract end to end on this machine: the game's facade, the services root's
// device ad layer, the mediation wrapper and the local ad SDK with its placeholder on the screen.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/QV_AdUtility.h"
#include "services/ads/mediation/MoPubAdManager.h"
#include "services/ads/production/AdManager.h"
#include "services/ads/sdk/LocalAdMediationSdk.h"
#include "services/root/Qarvel.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::Production::test {
namespace {

constexpr double Dt = 0.25;

engine::Vector2 Centre(engine::Component& element) {
    const auto corners = engine::RectTransform::Require(element.gameObject()).WorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

std::string Name(AdResult result) {
    return result == AdResult::REWARD ? "REWARD" : result == AdResult::CLOSE ? "CLOSE" : "other";
}

class RewardedContractTest : public ::testing::Test {
protected:
    RewardedContractTest() {
        engine::PlayerPrefs::Open(world.DataDir());
        Qarvel::CreateServicesRoot();
        world.Step();
        // What the end of a configuration apply does: switch the mediation on and restart it.
        QV_AdUtility::AdManager()->SetMopubStatus(true);
        QV_AdUtility::AdManager()->Restart();
    }

    LocalAdMediationSdk& Sdk() {
        auto& layer = dynamic_cast<AdManager&>(*QV_AdUtility::AdManager());
        auto& wrapper = dynamic_cast<MoPubAdManager&>(*layer.MoPubAdManager());
        return dynamic_cast<LocalAdMediationSdk&>(*wrapper.Sdk());
    }
    void Step(double seconds) { world.StepSeconds(seconds, Dt); }

    // A rewarded offer as game code writes it: subscribe, show with its own placement, ignore
    // other placements, unsubscribe on its own result, grant only on REWARD.
    bool Offer(const std::string& placement) {
        subscription = QV_AdUtility::OnRewardedAdWatched.Subscribe(
            [this, placement](const std::string&, const std::string& from, AdResult result) {
                if (from != placement) return;
                heard.push_back(placement + " " + Name(result));
                if (result == AdResult::REWARD) ++granted;
                subscription.Reset();
            });
        const bool shown = QV_AdUtility::ShowRewardedAd(placement);
        if (!shown) subscription.Reset();  // nothing will come
        return shown;
    }

    engine::test::TestWorld world;
    engine::InputSimulator input;
    engine::Subscription subscription;
    std::vector<std::string> heard;
    int granted = 0;
};

TEST_F(RewardedContractTest, GrantsOnlyForAVideoWatchedToTheEndAndHearsNothingAfterARefusedShow) {
    EXPECT_FALSE(QV_AdUtility::HasRewardedVideo());
    EXPECT_FALSE(Offer("RewardedChest")) << "nothing loaded yet";
    const LocalAdSdkOptions& options = Sdk().Options();
    Step(options.initDelaySeconds + options.fillDelaySeconds + Dt);  // the first requests follow the start
    ASSERT_TRUE(QV_AdUtility::HasRewardedVideo());

    ASSERT_TRUE(Offer("3MoreKeys"));
    ASSERT_TRUE(Sdk().Placeholder());
    EXPECT_EQ(Sdk().Placeholder()->titleText->text(), "Ad");
    Step(options.showSeconds + Dt);
    EXPECT_EQ(heard, (std::vector<std::string>{"3MoreKeys REWARD"}));
    EXPECT_EQ(granted, 1);

    Step(options.fillDelaySeconds + Dt);  // the facade asked for the next video after the result
    ASSERT_TRUE(Offer("WheelRewarded"));
    Step(1);
    ASSERT_TRUE(Sdk().Placeholder());
    input.Tap(Centre(*Sdk().Placeholder()->closeButton));
    world.Step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"3MoreKeys REWARD", "WheelRewarded CLOSE"}));
    EXPECT_EQ(granted, 1) << "closed early: no reward";

    EXPECT_FALSE(Offer("ShopRewardedChest")) << "the next video is still loading";
    int anyResult = 0;
    engine::Subscription all = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [&](const std::string&, const std::string&, AdResult) { ++anyResult; });
    Step(20);
    EXPECT_EQ(anyResult, 0) << "no result event after a show that returned false";
}

}  // namespace
}  // namespace Vantora::Qarvel::Production::test
