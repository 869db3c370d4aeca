// The shop's rewarded chest: a tap asks for its video, only a granted video pays, the payment
// equals the amount shown, the click block is shared by both shops' chests, and a reward is paid
// once even when the shop closes before the chest has opened.

#include "meta/shop/ShopMetaRewardedChestBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/util/AnimEventTriggerDetector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/shop/HeavenShopMetaMinigame.h"
#include "meta/shop/HellShopMetaMinigame.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/offers/ScriptedAds.h"

namespace game {
namespace {

using Vantora::Qarvel::AdResult;

// Takes a rewarded chest through a tap, a scripted ad answer and the end of its opening animation,
// and records what it pays. Chest builds a shop with its chest, relay and label; OnClick asks the
// scripted ads for a show, Deliver gives the video's result, and "Opened" on the relay marks the
// opening's end. Payments arrive through the static ChestOpened event and are collected in paid.
// The click block is static as well, so a chest must be closed before another one can be tapped.
struct Payment {
    int money;
    bool rewarded, primary;
};

class ShopRewardedChestTest : public ::testing::Test {
protected:
    // Plain pointers to components of the scene; they keep nothing alive and are good only as long
    // as the world holds the objects.
    struct Built {
        ShopMetaRewardedChestBehaviour* chest;
        AnimEventTriggerDetector* relay;
        engine::Text* label;
    };

    Built Chest(bool heaven) {
        const bool primary = heaven;
        engine::GameObject& shopObject = engine::GameObject::Create("Shop");
        // The two shops are different types, so one branch is cast to the common base; without it
        // the conditional expression has no common type and does not compile.
        ShopMetaMinigame& shop = heaven ? static_cast<ShopMetaMinigame&>(shopObject.AddComponent<HeavenShopMetaMinigame>())
                                        : shopObject.AddComponent<HellShopMetaMinigame>();
        auto& go = engine::GameObject::Create("Chest", &shop.transform());
        auto& relay = go.AddComponent<AnimEventTriggerDetector>();
        auto& labelObject = engine::GameObject::Create("Label", &go.transform());
        labelObject.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        auto& label = labelObject.AddComponent<engine::Text>();
        auto& chest = go.AddComponent<ShopMetaRewardedChestBehaviour>();
        chest.SetIsPrimaryScore(primary);
        chest.SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector>(relay));
        chest.SetMoneyAmountText(engine::Ref<engine::Text>(label));
        // Relay, label and score kind are set first, so that Initialize finds them in place.
        // Passing false as its first argument would leave the chest inactive.
        chest.Initialize(true, shop);
        return {&chest, &relay, &label};
    }

    void SetUp() override {
        payments = ShopMetaRewardedChestBehaviour::ChestOpened.Subscribe(
            [this](int money, bool rewarded, bool primary) { paid.push_back({money, rewarded, primary}); });
    }

    engine::test::TestWorld world;
    std::shared_ptr<test::ScriptedAds> ads = test::ScriptedAds::Install();
    std::vector<Payment> paid;
    // Declared after paid and so destroyed before it: the handler writes into paid and must not
    // outlive it.
    engine::Subscription payments;
};

TEST_F(ShopRewardedChestTest, OnlyItsOwnGrantedVideoPaysWhatTheLabelShowsAfterTheOpening) {
    // In the first row no video is loaded, so its result is not delivered at all. In the fourth
    // the reward belongs to another placement: the chest keeps waiting, which leaves the block on
    // and pays nothing.
    const struct {
        bool loaded;
        AdResult result;
        bool ownPlacement;
        bool blockedAfter;
        bool pays;
    } cases[] = {{false, AdResult::NONE, true, false, false},
                 {true, AdResult::CLOSE, true, false, false},
                 {true, AdResult::ERROR, true, false, false},
                 {true, AdResult::REWARD, false, true, false},
                 {true, AdResult::REWARD, true, true, true}};
    for (const auto& c : cases) {
        Built built = Chest(true);
        paid.clear();
        ads->loaded = c.loaded;
        built.chest->OnClick();
        if (c.loaded) {
            ASSERT_FALSE(ads->shows.empty());
            EXPECT_EQ(ads->shows.back(), "ShopRewardedChest");
            ads->Deliver(c.result, c.ownPlacement ? "ShopRewardedChest" : "RewardedChest");
        }
        EXPECT_EQ(ShopMetaRewardedChestBehaviour::ClickBlocked(), c.blockedAfter) << static_cast<int>(c.result);
        EXPECT_TRUE(paid.empty()) << "nothing before the opening's end";
        // Sent in every row, also without a granted video, to show that the animation event alone
        // pays nothing.
        built.relay->OnAnimEvent("Opened");
        ASSERT_EQ(paid.size(), c.pays ? 1u : 0u) << static_cast<int>(c.result);
        if (c.pays) {
            EXPECT_GE(paid[0].money, GameConfig::MegaChestMinScore());
            EXPECT_LE(paid[0].money, GameConfig::MegaChestMaxScore());
            EXPECT_EQ(built.label->text(), std::to_string(paid[0].money));
            EXPECT_TRUE(paid[0].rewarded);
            EXPECT_TRUE(paid[0].primary);
            built.relay->OnAnimEvent("Opened");
            EXPECT_EQ(paid.size(), 1u) << "paid once";
        }
        // Without this the chest would still be waiting when the next row delivers its reward, and
        // a chest closed while waiting is paid when a reward arrives.
        if (!c.ownPlacement) ads->Deliver(AdResult::CLOSE, "ShopRewardedChest");  // its own wait ends
        built.chest->Close();
    }
}

TEST_F(ShopRewardedChestTest, TheClickBlockIsSharedByBothShopsUntilTheSceneCloses) {
    Built heaven = Chest(true);
    Built hell = Chest(false);
    heaven.chest->OnClick();
    hell.chest->OnClick();
    EXPECT_EQ(ads->shows.size(), 1u) << "a pending video blocks the other side's chest too";
    ads->Deliver(AdResult::REWARD);
    hell.chest->OnClick();
    EXPECT_EQ(ads->shows.size(), 1u) << "a granted reward keeps the block until the scene closes";
    heaven.chest->Close();
    EXPECT_FALSE(ShopMetaRewardedChestBehaviour::ClickBlocked());
    hell.chest->OnClick();
    ASSERT_EQ(ads->shows.size(), 2u);
    ads->Deliver(AdResult::REWARD);
    hell.relay->OnAnimEvent("Opened");
    ASSERT_FALSE(paid.empty());
    // Closing the heaven chest has already paid its granted reward, so the hell payment is the
    // last entry and not the first.
    EXPECT_FALSE(paid.back().primary) << "the hell chest pays secondary money";
}

TEST_F(ShopRewardedChestTest, AWatchedVideoIsPaidOnceWhenTheShopClosesBeforeTheChestOpens) {
    Built built = Chest(true);
    built.chest->OnClick();
    ads->Deliver(AdResult::REWARD);
    // Close pays the outstanding reward itself, so the "Opened" event that follows must find
    // nothing left to pay.
    built.chest->Close();  // left during the opening animation
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(built.label->text(), std::to_string(paid[0].money));
    built.relay->OnAnimEvent("Opened");
    EXPECT_EQ(paid.size(), 1u);

    Built late = Chest(true);
    // This tap gets through because closing the first chest lifted the shared block.
    late.chest->OnClick();
    late.chest->Close();  // closed while the video plays
    ads->Deliver(AdResult::REWARD);
    EXPECT_EQ(paid.size(), 2u) << "a reward that arrives after the shop closed is paid at once";
}

TEST_F(ShopRewardedChestTest, ASideNotOpenedBeforeHasNoChestAndTapsOnAHiddenChestDoNothing) {
    auto& shop = engine::GameObject::Create("Shop").AddComponent<HeavenShopMetaMinigame>();
    auto& chest = engine::GameObject::Create("Chest", &shop.transform()).AddComponent<ShopMetaRewardedChestBehaviour>();
    chest.Initialize(false, shop);
    EXPECT_FALSE(chest.gameObject().ActiveSelf());
    // Called directly, past any input handling, so the chest itself has to refuse the tap. It must
    // not take the block either, or the other shop's chest would be shut out.
    chest.OnClick();
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_FALSE(ShopMetaRewardedChestBehaviour::ClickBlocked());
}

}  // namespace
}  // namespace game
