#include <gtest/gtest.h>

#include <string>

#include "minigames/deepcleaning/DeepCleaningMinigameManager.h"
#include "tests/support/minigames/DeepCleaningPlayer.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {
namespace {

using deepcleaning::DeepCleaningMinigameManager;

// Each seat, sprayed stain by stain with the d-pad and then vacuumed clean by a player sweeping
// over it: 100 is banked once, the level-complete event is written and the next level starts.
TEST(DeepCleaningEndToEnd, EverySeatIsSprayedAndVacuumedToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Aa, LevelIDs::Ab, LevelIDs::Ac}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::DeepCleaning, {.order = {id, LevelIDs::Na}});
        DeepCleaningPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, DeepCleaningMinigameManager::kFinishScore,
                                   LevelIDs::Na);
        EXPECT_GE(player.StainsAimed(), 5);
        EXPECT_GT(player.Passed(), 0u);
    }
}

}  // namespace
}  // namespace game::test
