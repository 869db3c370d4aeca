#include <gtest/gtest.h>

#include <string>

#include "minigames/litterbox/LitterBoxMinigameManager.h"
#include "minigames/litterbox/LitterSandBox.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/LitterBoxPlayer.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {
namespace {

using litterbox::LitterBoxMinigameManager;

// The level played as a player does: every clump pushed with the scoop over the sand and into the
// drawer; 100 is banked once, the level-complete event is written and the next level starts. A
// later letter plays the same single scene.
TEST(LitterBoxEndToEnd, EveryClumpGoesIntoTheDrawerAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Ha, LevelIDs::Hb}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::LitterBox, {.order = {id, LevelIDs::Na}});
        auto& manager = SeededGame::Current<LitterBoxMinigameManager>();
        ASSERT_EQ(manager.TotalSands(), 8);
        int finished = 0;
        const engine::Subscription counting = manager.SandBox->CleaningFinished.Subscribe([&] { ++finished; });
        LitterBoxPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, LitterBoxMinigameManager::kFinishScore, LevelIDs::Na);
        EXPECT_EQ(finished, 1);
    }
}

}  // namespace
}  // namespace game::test
