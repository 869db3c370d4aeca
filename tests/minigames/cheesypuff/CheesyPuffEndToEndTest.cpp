#include <gtest/gtest.h>

#include "minigames/cheesypuff/CheesePuffMinigameManager.h"
#include "tests/support/minigames/CheesyPuffPlayer.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {
namespace {

using cheesypuff::CheesePuffMinigameManager;

// The level played as a player does: every puff sucked up with the collector, the vacuum swept
// over the dusty table until it is clean; 180 is banked once, the level-complete event is
// written and the next level starts. A later letter plays the same single scene.
TEST(CheesyPuffEndToEnd, TheLevelPlaysThroughBothPhasesToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::ADa, LevelIDs::ADb}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::CheesyPuff, {.order = {id, LevelIDs::Na}});
        auto& manager = SeededGame::Current<CheesePuffMinigameManager>();
        ASSERT_EQ(manager.TotalCheesePuffs(), 14);
        CheesyPuffPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, CheesePuffMinigameManager::kFinishScore, LevelIDs::Na);
        EXPECT_EQ(player.PuffsLeft(), 0);
        EXPECT_TRUE(player.Sweeping());
    }
}

}  // namespace
}  // namespace game::test
