#include <gtest/gtest.h>

#include <string>

#include "core/config/GameConfig.h"
#include "minigames/refrigeratorcleaning/RefrigatorMinigameManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/LevelPlayChecks.h"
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
        ExpectPlayedToTheNextLevel(game, player, tag, 170, LevelIDs::Ea);
        EXPECT_GE(player.Throws(), 3);
    }
}

}  // namespace
}  // namespace game::test
