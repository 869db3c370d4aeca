/*
 * Pins the default game configuration and the rules of its setters and lookups. The configuration
 * is static state: tests write it through setters and read it back through getters, and no
 * configuration object is passed around. A TestWorld has to be alive around each test, because a
 * new world is what puts the defaults back. The expected sizes, positions and codes are written
 * out by hand, so a deliberate change of a default has to be made here as well.
 */
#include "core/config/GameConfig.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace game {
namespace {

using CD = CharacterData;

// Every test runs in a world, so what it changes is reset for the next one.
class GameConfigTest : public ::testing::Test {
protected:
    engine::test::TestWorld _world;
};

TEST_F(GameConfigTest, DefaultLevelOrderAndFrontOffersLineUp) {
    const std::vector<LevelIDs> order = GameConfig::LevelOrder();
    const std::vector<int> offers = GameConfig::FrontMicroGameOrder();
    // Both sizes are asserted, not just expected, because the checks below index the lists
    // directly up to position 71.
    ASSERT_EQ(order.size(), 72u);
    ASSERT_EQ(offers.size(), 72u);

    struct Position {
        int index;
        LevelIDs id;
        int offer;
    };
    // The two lists are parallel: the offer at a position belongs to the level at the same
    // position. Position 7, for example, pairs level Ba with offer 1, and position 11 pairs Ef
    // with offer 2.
    for (const Position& p :
         {Position{0, LevelIDs::Ea, 0}, Position{7, LevelIDs::Ba, 1}, Position{11, LevelIDs::Ef, 2},
          Position{20, LevelIDs::ACa, 0}, Position{37, LevelIDs::Ee, 1}, Position{66, LevelIDs::Fb, 2},
          Position{71, LevelIDs::ABb, 0}}) {
        EXPECT_EQ(order[p.index], p.id) << p.index;
        EXPECT_EQ(offers[p.index], p.offer) << p.index;
    }
    // An identifier may occur more than once in the order, so code that searches for a level by
    // its identifier can't assume a single position.
    EXPECT_EQ(std::ranges::count(order, LevelIDs::Za), 5);

    // Collecting every position of a value catches an offer that moved by one place, such as the 1
    // at position 19, which the samples above don't touch.
    std::vector<int> ones, twos;
    for (int i = 0; i < 72; ++i) {
        if (offers[i] == 1) ones.push_back(i);
        if (offers[i] == 2) twos.push_back(i);
    }
    EXPECT_EQ(ones, (std::vector<int>{7, 19, 31, 37, 49, 62}));
    EXPECT_EQ(twos, (std::vector<int>{11, 23, 41, 53, 66}));
    EXPECT_TRUE(GameConfig::EndMicroGameOrder().empty());
}

TEST_F(GameConfigTest, DefaultGameTypeListsAnswerMembershipExactly) {
    EXPECT_EQ(GameConfig::GamesHavingPrimaryMoneyBubble().size(), 22u);
    // The list keeps duplicates: "F" counts twice among the 22 entries, so the size is the number
    // of entries and not of different games.
    EXPECT_EQ(std::ranges::count(GameConfig::GamesHavingPrimaryMoneyBubble(), "F"), 2);
    EXPECT_EQ(GameConfig::GamesHavingToolset().size(), 16u);

    EXPECT_TRUE(GameConfig::CanGameShowPrimaryMoneyBubble("F"));
    EXPECT_TRUE(GameConfig::CanGameShowPrimaryMoneyBubble("AF"));
    EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("B"));
    // Membership compares the exact text. Neither a lower-case letter nor a trailing blank is
    // forgiven.
    EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("f"));
    EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("A "));
    EXPECT_TRUE(GameConfig::CanGameShowToolset("T"));
    EXPECT_FALSE(GameConfig::CanGameShowToolset("Z"));
    // Each game type owns a block of 100 values, so code * 100 is the first level of that type.
    // The loop thereby asks about every existing code and shows that none of them has keys,
    // secondary bubbles or the tutorial hand by default.
    for (int code = 0; code < kLevelIDCodeCount; ++code) {
        const std::string_view name = GameTypeCode(static_cast<LevelIDs>(code * 100));
        EXPECT_FALSE(GameConfig::CanGameShowCollectableKeys(name)) << name;
        EXPECT_FALSE(GameConfig::CanGameShowSecondaryMoneyBubble(name)) << name;
        EXPECT_FALSE(GameConfig::CanGameTutorialHand(name)) << name;
    }

    // The setter's list is matched by whole codes: "AC" is a member now, but "A", which is only
    // its first letter, is not.
    GameConfig::SetKeyUsingGames({"B", "AC"});
    EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys("AC"));
    EXPECT_FALSE(GameConfig::CanGameShowCollectableKeys("A"));
    // An empty list is a valid setting that turns the feature off, here even for "F", which the
    // defaults include.
    GameConfig::SetPrimaryMoneyBubbleGames({});
    EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("F"));
}

TEST_F(GameConfigTest, EveryCodeButTAndZHasADescription) {
    for (int code = 0; code < kLevelIDCodeCount; ++code) {
        const std::string_view name = GameTypeCode(static_cast<LevelIDs>(code * 100));
        // Three codes have no description: T, Z and AG. Comparing with a bool checks both
        // directions, so a text added for one of these three fails just as a missing text for
        // another code does.
        const bool expected = name != "T" && name != "Z" && name != "AG";
        EXPECT_EQ(!GameConfig::GetMiniGameDescription(name).empty(), expected) << name;
    }
    // An unknown code, which includes the right letter in the wrong case, is answered with empty
    // text.
    EXPECT_EQ(GameConfig::GetMiniGameDescription(""), "");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("b"), "");
    EXPECT_TRUE(GameConfig::IsDescriptionsActive());
}

TEST_F(GameConfigTest, ReturnedListsAreCopies) {
    std::vector<LevelIDs> order = GameConfig::LevelOrder();
    // Clearing the returned list must leave the configuration alone; the next call still gives 72
    // levels.
    order.clear();
    EXPECT_EQ(GameConfig::LevelOrder().size(), 72u);

    // A list fetched earlier keeps its 16 entries while the setter replaces the configured list as
    // a whole, leaving only "Q".
    const std::vector<std::string> kept = GameConfig::GamesHavingToolset();
    GameConfig::SetToolsetUsingGames({"Q"});
    EXPECT_EQ(kept.size(), 16u);
    EXPECT_EQ(GameConfig::GamesHavingToolset(), std::vector<std::string>{"Q"});

    std::vector<LevelIDs> given{LevelIDs::Ba, LevelIDs::Ca};
    GameConfig::SetLevelOrder(given);
    // The caller's vector grows after it was handed over. The configuration must not see the third
    // level, so the setter has to keep its own copy.
    given.push_back(LevelIDs::Da);
    EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{LevelIDs::Ba, LevelIDs::Ca}));
}

TEST_F(GameConfigTest, ShopLevelNumbersAreStoredAsIndexes) {
    // Reading -1 before anything was set means that no level index is configured.
    EXPECT_EQ(GameConfig::ShowHeavenShopMetaAfterLevel(), -1);
    EXPECT_EQ(GameConfig::ShowHellShopMetaAfterLevel(), -1);
    // The setter takes a level number counted from 1 and the getter returns an index counted from
    // 0, so 5 is read back as 4. A 0 becomes -1, the same answer as when nothing was set.
    GameConfig::SetShowHeavenShopMetaAfterLevel(5);
    GameConfig::SetShowHellShopMetaAfterLevel(0);
    EXPECT_EQ(GameConfig::ShowHeavenShopMetaAfterLevel(), 4);
    EXPECT_EQ(GameConfig::ShowHellShopMetaAfterLevel(), -1);
    GameConfig::SetShowHellShopMetaAfterLevel(INT_MIN);  // a remote value must not overflow
    // INT_MIN - 1 can't be represented and signed overflow is undefined, so the smallest value
    // stays as it is instead of being lowered by one.
    EXPECT_EQ(GameConfig::ShowHellShopMetaAfterLevel(), INT_MIN);
    // Storing a level number does not switch the shops on; whether they can be shown is a separate
    // setting that is still off.
    EXPECT_FALSE(GameConfig::CanShowHeavenShopMeta());
    EXPECT_FALSE(GameConfig::CanShowHellShopMeta());
}

TEST_F(GameConfigTest, SensitivityChangedIsRaisedOnlyForANewValue) {
    int raised = 0;
    const engine::Subscription token = GameConfig::SensitivityChanged.Subscribe([&] { ++raised; });
    // 7 is already the default sensitivity, so setting it is no change and must not reach the
    // subscriber.
    GameConfig::SetSensitivity(7.0f);
    EXPECT_EQ(raised, 0);
    GameConfig::SetSensitivity(8.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(GameConfig::Sensitivity(), 8.0f);
    // Repeating the value just set stays silent too: the comparison is with the current value, not
    // with the default.
    GameConfig::SetSensitivity(8.0f);
    EXPECT_EQ(raised, 1);
}

// The amount is first + truncated(rate * level). With 4 and 1.5, level 1 gives 4 + 1 = 5, level 2
// gives 4 + 3 = 7, and level 3 gives 4 + 4 = 8 because 4.5 loses its fraction. The product must
// stay in float, and limiting the product alone is not enough: INT_MAX + 4 would overflow again,
// so the sum needs the limit as well.
TEST_F(GameConfigTest, RequiredLevelAmountGrowsByTheTruncatedFloatProduct) {
    struct Case {
        int first;
        float rate;
        int level;
        int expected;
    };
    const Case cases[] = {
        {4, 1.5f, 0, 4},         {4, 1.5f, 1, 5},   {4, 1.5f, 2, 7}, {4, 1.5f, 3, 8},
        {4, 1.5f, 4, 10},        {4, 0.7f, 10, 11},  // the float product is 7; in double it would be 6.99...
        {4, 1.5f, -3, 0},                            // truncation toward zero: -4.5 -> -4
        {4, 1e10f, 1, INT_MAX},                      // beyond int saturates instead of overflowing
        {0, -1e10f, 1, INT_MIN},
    };
    for (const Case& c : cases) {
        // Both inputs are set again for each case, so no case depends on the one before it.
        GameConfig::SetFirstRequiredLevelCompleteAmountForReward(c.first);
        GameConfig::SetRequiredLCompleteAmountGrowthRateForReward(c.rate);
        EXPECT_EQ(GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(c.level), c.expected)
            << c.first << " + " << c.rate << " * " << c.level;
    }
}

TEST_F(GameConfigTest, IndexedLookupsAnswerNoneOutsideTheirOrders) {
    EXPECT_EQ(GameConfig::GetRewardedItemAtLevel(0), GameConfig::RewardedItem(CD::HandSlotTypes::Boxing));
    // The default reward order has seven entries, so index 6 is the last one and 7 is the first to
    // have no answer.
    EXPECT_EQ(GameConfig::GetRewardedItemAtLevel(6),
              GameConfig::RewardedItem(CD::NeckSlotTypes::PearlNecklace));
    EXPECT_EQ(GameConfig::GetRewardedItemAtLevel(7), std::nullopt);
    EXPECT_EQ(GameConfig::GetRewardedItemAtLevel(-1), std::nullopt);

    EXPECT_EQ(GameConfig::GetCompanionAtIndex(1), CD::CompanionTypes::Akita);
    EXPECT_EQ(GameConfig::GetCompanionAtIndex(2), std::nullopt);
    EXPECT_EQ(GameConfig::GetCompanionAtIndex(-1), std::nullopt);

    EXPECT_EQ(GameConfig::GetCompanionCostAtIndex(0), 500);
    EXPECT_EQ(GameConfig::GetCompanionCostAtIndex(1), 1500);
    // The cost lookup marks a missing entry with -1, not with nullopt as its neighbours do. A
    // caller has to test for it before treating the result as a price.
    EXPECT_EQ(GameConfig::GetCompanionCostAtIndex(2), -1);
    EXPECT_EQ(GameConfig::GetCompanionCostAtIndex(-1), -1);  // never reads before the list

    // This setter supplies the list that GetRewardedItemAtLevel reads. After a list of one item,
    // index 0 gives that item and index 1, filled by default, has no answer.
    GameConfig::SetCompanionUnlockOrder(std::vector<GameConfig::RewardedItem>{CD::FaceSlotTypes::SunGlasses});
    EXPECT_EQ(GameConfig::GetRewardedItemAtLevel(0), GameConfig::RewardedItem(CD::FaceSlotTypes::SunGlasses));
    EXPECT_EQ(GameConfig::GetRewardedItemAtLevel(1), std::nullopt);
}

TEST_F(GameConfigTest, MiniGameOptionsAccumulatePerTypeAndOverwritePerKey) {
    // A type without any option answers nullopt, which is different from an empty set of options.
    EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::ToiletCleaning), std::nullopt);
    GameConfig::SetMiniGameConfig(MiniGameTypes::ToiletCleaning, "Speed", "1");
    // The second write to "Speed" replaces "1", while "Size" below is added beside it. The other
    // mini game, asked at the end, remains without options.
    GameConfig::SetMiniGameConfig(MiniGameTypes::ToiletCleaning, "Speed", "2");
    GameConfig::SetMiniGameConfig(MiniGameTypes::ToiletCleaning, "Size", "big");
    EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::ToiletCleaning),
              (GameConfig::MiniGameOptions{{"Size", "big"}, {"Speed", "2"}}));
    EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::GlassCleaning), std::nullopt);
}

// This test does without the fixture because it needs two worlds, one after the other. The inner
// scope ends the first world before the second is created.
TEST(GameConfigWorldTest, ANewWorldStartsOnTheDefaults) {
    {
        engine::test::TestWorld world;
        GameConfig::SetLevelOrder({});
        GameConfig::SetSensitivity(9.0f);
        GameConfig::SetMiniGameConfig(MiniGameTypes::MopUp, "k", "v");
        GameConfig::SetCanShowKeySlotsOverlay(true);
        // Proves that the change took effect. Without it, a setter that did nothing would let the
        // checks of the defaults below pass.
        ASSERT_TRUE(GameConfig::LevelOrder().empty());
    }
    engine::test::TestWorld world;
    EXPECT_EQ(GameConfig::LevelOrder().size(), 72u);
    EXPECT_EQ(GameConfig::Sensitivity(), 7.0f);
    EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::MopUp), std::nullopt);
    EXPECT_FALSE(GameConfig::CanShowKeySlotsOverlay());
}

}  // namespace
}  // namespace game
