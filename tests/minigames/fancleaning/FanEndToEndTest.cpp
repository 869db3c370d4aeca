#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "minigames/fancleaning/FC_MiniGameManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/FanCleaningPlayer.h"
#include "tests/support/minigames/LevelPlayChecks.h"

namespace game::test {
namespace {

// The fan level, played by holding a finger down until the big cloud has left: 50 is banked, the
// level-complete event is written, and the next level starts.
TEST(FanCleaningEndToEnd, HoldingTheFingerBlowsTheCloudsOutAndTheNextLevelLoads) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [] { GameConfig::SetLevelOrder({LevelIDs::La, LevelIDs::Ea}); });
    ASSERT_NE(dynamic_cast<fancleaning::FC_MiniGameManager*>(GameTestWorld::CurrentMiniGame().Get()), nullptr);

    FanCleaningPlayer player;
    ExpectPlayedToTheNextLevel(game, player, "La", 50, LevelIDs::Ea);
    EXPECT_GE(player.Holds(), 1);
}

}  // namespace
}  // namespace game::test
