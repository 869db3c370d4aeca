// The prerequisite rule of the shop's cards on a small scene of bare cards and items: only
// TierCount is evaluated, counting items of its tier whose cards were bought.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "meta/shop/HeavenShopMetaMinigame.h"
#include "meta/shop/ShopMetaItemBehaviour.h"
#include "meta/shop/ShopMetaUICardBehaviour.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using S = UICardState;
using P = PrerequisiteType;

// Builds a shop from bare items and cards and checks how bought items of a tier decide whether a
// prerequisite list holds. Scene pairs card i with item i, so its two arguments read as columns: a
// card's state and its item's tier. The tests then ask the shop directly through
// CheckPrerequsities, or give lists to single cards and let CheckPrerequisites move their state.
// Rewarded and Complete count as bought, Unlocked and Locked do not.
class ShopPrerequisitesTest : public ::testing::Test {
protected:
    // Cards in `states` over items of `tiers` (as many items as tiers).
    void Scene(const std::vector<S>& states, const std::vector<Tier>& tiers) {
        std::vector<engine::Ref<ShopMetaUICardBehaviour>> cards;
        std::vector<engine::Ref<ShopMetaItemBehaviour>> items;
        for (Tier tier : tiers) {
            auto& item = engine::GameObject::Create("Item").AddComponent<ShopMetaItemBehaviour>();
            item.SetTier(tier);
            items.emplace_back(item);
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            auto& card = engine::GameObject::Create("Card" + std::to_string(i)).AddComponent<ShopMetaUICardBehaviour>();
            cards.emplace_back(card);
        }
        shop.SetItems(items);
        shop.SetCards(cards);
        // Stops at the shorter list: with three states and one tier, only card 0 is initialised,
        // while cards 1 and 2 stay in the shop without an item and their states go unused.
        for (std::size_t i = 0; i < states.size() && i < items.size(); ++i) cards[i]->Initialize(shop, states[i], *items[i]);
    }

    engine::test::TestWorld world;
    HeavenShopMetaMinigame& shop = engine::GameObject::Create("Shop").AddComponent<HeavenShopMetaMinigame>();
};

TEST_F(ShopPrerequisitesTest, OnlyTierCountCountsBoughtItemsOfItsTier) {
    Scene({S::Rewarded, S::Complete, S::Unlocked, S::Rewarded, S::Locked},
          {Tier::Tier1, Tier::Tier1, Tier::Tier1, Tier::Tier2, Tier::Tier2});
    // The scene holds two bought items of tier 1 and one of tier 2. Entries are alternatives: in
    // the three-entry row EpicCount fails, 2 of 5 fails, and 1 of 1 in tier 2 makes the list hold.
    // An empty list therefore has nothing that could hold.
    const struct {
        const char* what;
        std::vector<Prerequisite> prerequisites;
        bool met;
    } cases[] = {
        {"two bought tier-1", {{P::TierCount, 2, Tier::Tier1, {}}}, true},
        {"an unlocked card does not count", {{P::TierCount, 3, Tier::Tier1, {}}}, false},
        {"one bought tier-2", {{P::TierCount, 1, Tier::Tier2, {}}}, true},
        {"a locked card does not count", {{P::TierCount, 2, Tier::Tier2, {}}}, false},
        {"no tier-3 item", {{P::TierCount, 1, Tier::Tier3, {}}}, false},
        {"a count of 0 holds at once", {{P::TierCount, 0, Tier::Tier4, {}}}, true},
        {"a negative count too", {{P::TierCount, -2, Tier::Tier4, {}}}, true},
        {"other types never", {{P::EpicCount, 0, Tier::Tier1, {}}, {P::SpecifiedObjectTier, 0, Tier::Tier1, {}}}, false},
        {"one met prerequisite is enough", {{P::EpicCount, 0, Tier::Tier1, {}}, {P::TierCount, 5, Tier::Tier1, {}},
                                            {P::TierCount, 1, Tier::Tier2, {}}}, true},
        {"an empty list never", {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(shop.CheckPrerequsities(c.prerequisites), c.met) << c.what;
}

TEST_F(ShopPrerequisitesTest, ALockedCardUnlocksWhenItsRuleHoldsAndNoOtherStateMoves) {
    Scene({S::Rewarded, S::Locked, S::Locked, S::Unlocked}, {Tier::Tier1, Tier::Tier2, Tier::Tier2, Tier::Tier2});
    shop.Cards()[1]->SetPrerequisites({{P::TierCount, 1, Tier::Tier1, {}}});
    shop.Cards()[2]->SetPrerequisites({{P::EpicCount, 0, Tier::Tier1, {}}});
    shop.Cards()[3]->SetPrerequisites({{P::TierCount, 0, Tier::Tier1, {}}});
    // The order of the cards does not matter here: card 1 turning Unlocked adds nothing to a
    // count, as only bought cards do.
    for (const auto& card : shop.Cards()) card->CheckPrerequisites();
    EXPECT_EQ(shop.Cards()[1]->State(), S::Unlocked);
    EXPECT_EQ(shop.Cards()[2]->State(), S::Locked) << "no TierCount entry: never by prerequisites";
    EXPECT_EQ(shop.Cards()[3]->State(), S::Unlocked);
    EXPECT_EQ(shop.Cards()[0]->State(), S::Rewarded);
}

TEST_F(ShopPrerequisitesTest, ACardWithoutAnItemCountsForNothingAndIsLogged) {
    Scene({S::Rewarded, S::Rewarded, S::Rewarded}, {Tier::Tier1});
    engine::log::LogCapture capture;
    // Counting all three Rewarded cards would reach 2. Only card 0 has an item, so the tier 1
    // count is 1.
    EXPECT_FALSE(shop.CheckPrerequsities({{P::TierCount, 2, Tier::Tier1, {}}}));
    EXPECT_TRUE(shop.CheckPrerequsities({{P::TierCount, 1, Tier::Tier1, {}}}));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "missing"));
}

}  // namespace
}  // namespace game
