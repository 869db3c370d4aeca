#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "minigames/keyboardcleaning/KeyboardCleaningScene.h"
#include "tests/minigames/keyboardcleaning/KeyboardGame.h"
#include "tests/support/minigames/KeyboardCleaningPlayer.h"

namespace game::test {
namespace {

bool SlimeIs(int variant) {
    const auto& material = Keyboard::Manager().ToolMaterials[static_cast<std::size_t>(variant)];
    for (const auto& mesh : Keyboard::Level()._slimeMeshes)
        if (mesh->SharedMaterial() != material) return false;
    return true;
}

// Each level variant, stretched over the keys and peeled off by touch: 70 is banked, the
// level-complete event is written, and the next level starts.
TEST(KeyboardEndToEnd, EveryLevelVariantPlaysToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Fa, LevelIDs::Fb, LevelIDs::Fc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::KeyboardCleaning, {.order = {id, LevelIDs::Na}});
        KeyboardCleaningPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
        EXPECT_TRUE(player.Peeling());
        EXPECT_EQ(GameDataManager::Score(), 70);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
    }
}

// On a later level the strip offers the bought slime: a tap on its button with enough money buys
// it, the slime changes colour, and the level is played with it.
TEST(KeyboardEndToEnd, TheBoughtSlimeIsTappedInTheStripAndPlaysTheLevel) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::KeyboardCleaning,
                    {.order = {LevelIDs::Na, LevelIDs::Fb}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_TRUE(SlimeIs(0));
    ASSERT_TRUE(game.TapStripVariant(Keyboard::Manager(), keyboardcleaning::kKeyboardCanvasName, 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - keyboardcleaning::kBoughtSlimePrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::KeyboardCleaning, 1),
              ItemStatus::Selected);
    EXPECT_TRUE(SlimeIs(1));

    KeyboardCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - keyboardcleaning::kBoughtSlimePrice + 70);
}

// A level whose place in the order asks for an offer opens it before play; "no thanks" starts the
// level with the free slime, and it plays to its end.
TEST(KeyboardEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    SeededGame game(MiniGameTypes::KeyboardCleaning,
                    {.order = {LevelIDs::Ea, LevelIDs::Fa}, .levelIndex = 1, .frontOffers = {0, 1}});
    game->Step(2);
    ASSERT_TRUE(game.DeclineShownOffer(Keyboard::Manager()));
    EXPECT_TRUE(SlimeIs(0));
    KeyboardCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), 70);
}

}  // namespace
}  // namespace game::test
