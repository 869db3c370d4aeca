#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "minigames/fancleaning/FC_MiniGameManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/FanCleaningPlayer.h"

namespace game::test {
namespace {

// The fan level, played by holding a finger down until the big cloud has left: 50 is banked, the
// level-complete event is written, and the next level starts.
TEST(FanCleaningEndToEnd, HoldingTheFingerBlowsTheCloudsOutAndTheNextLevelLoads) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [] { GameConfig::SetLevelOrder({LevelIDs::La, LevelIDs::Ea}); });
    ASSERT_NE(dynamic_cast<fancleaning::FC_MiniGameManager*>(GameTestWorld::CurrentMiniGame().Get()), nullptr);

    FanCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(game, player, 30.0));
    EXPECT_GE(player.Holds(), 1);
    EXPECT_EQ(GameDataManager::Score(), 50);
    const auto complete = game.AnalyticsEvents("GD_LevelComplete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["parameters"]["LevelNumber"], 1);
    EXPECT_EQ(complete[0]["parameters"]["LevelTag"], "La");

    ASSERT_TRUE(game.RunUntilLevelStarted(1));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Ea);
}

}  // namespace
}  // namespace game::test
