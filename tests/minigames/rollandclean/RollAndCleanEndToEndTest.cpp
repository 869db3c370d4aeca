#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/time/Time.h"
#include "minigames/rollandclean/RollAndCleanScene.h"
#include "tests/minigames/rollandclean/RollGame.h"
#include "tests/support/minigames/RollAndCleanPlayer.h"

namespace game::test {
namespace {

// The skin pieces of variant `index` are shown, the others hidden.
bool ShowsSkin(int index) {
    const auto& level = Roll::Level();
    const std::vector<engine::Ref<engine::Transform>>* skins[3] = {&level.Items0(), &level.Items1(), &level.Items2()};
    for (int i = 0; i < 3; ++i)
        for (const auto& piece : *skins[i])
            if (piece->gameObject().ActiveSelf() != (i == index)) return false;
    return true;
}

// Each level variant, rolled clean through the joystick: 100 is banked, the level-complete event
// is written, and the next level starts.
TEST(RollAndCleanEndToEnd, EveryLevelVariantPlaysToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Ca, LevelIDs::Cb, LevelIDs::Cc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::RollAndClean, {.order = {id, LevelIDs::Na}});
        RollAndCleanPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
        EXPECT_EQ(GameDataManager::Score(), 100);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
    }
}

// On a later level the strip offers the bought skin: a tap on its button with enough money buys
// it, the roller wears it, and the level is rolled clean with it.
TEST(RollAndCleanEndToEnd, TheBoughtSkinIsTappedInTheStripAndPlaysTheLevel) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::RollAndClean,
                    {.order = {LevelIDs::Ca, LevelIDs::Cb}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_TRUE(ShowsSkin(0));
    ASSERT_TRUE(game.TapStripVariant(Roll::Manager(), rollandclean::kRollCanvasName, 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - rollandclean::kBoughtSkinPrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::RollAndClean, 1),
              ItemStatus::Selected);
    EXPECT_TRUE(ShowsSkin(1));

    RollAndCleanPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - rollandclean::kBoughtSkinPrice + 100);
}

// A level whose place in the order asks for an offer opens it before play, with the game standing
// still; "no thanks" starts the level with the free skin, and it plays to its end.
TEST(RollAndCleanEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    SeededGame game(MiniGameTypes::RollAndClean,
                    {.order = {LevelIDs::Ea, LevelIDs::Ca}, .levelIndex = 1, .frontOffers = {0, 1}});
    game->Step(2);
    EXPECT_FALSE(Roll::Controller().CurrentLevel());

    ASSERT_TRUE(game.DeclineShownOffer(Roll::Manager()));
    EXPECT_TRUE(ShowsSkin(0));

    RollAndCleanPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
    EXPECT_EQ(GameDataManager::Score(), 100);
}

}  // namespace
}  // namespace game::test
