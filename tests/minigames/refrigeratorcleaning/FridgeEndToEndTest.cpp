#include <gtest/gtest.h>

#include <string>

#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "minigames/refrigeratorcleaning/RefrigatorMinigameManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/RefrigeratorCleaningPlayer.h"

namespace game::test {
namespace {

// Each fridge, played by dragging every spoiled food into the bin: 170 is banked, the
// level-complete event is written, and the next level starts.
TEST(RefrigeratorCleaningEndToEnd, EveryFridgeIsEmptiedOfItsSpoiledFoodAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::ABa, LevelIDs::ABb, LevelIDs::ABc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        TempDataDirectory dir;
        GameTestWorld game(dir.Path(), [id] { GameConfig::SetLevelOrder({id, LevelIDs::Ea}); });
        ASSERT_NE(dynamic_cast<refrigeratorcleaning::RefrigatorMinigameManager*>(GameTestWorld::CurrentMiniGame().Get()),
                  nullptr);

        RefrigeratorCleaningPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(game, player, 60.0));
        EXPECT_GE(player.Throws(), 3);
        EXPECT_EQ(GameDataManager::Score(), 170);
        const auto complete = game.AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
        ASSERT_TRUE(game.RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Ea);
    }
}

}  // namespace
}  // namespace game::test
