// The phone-cleaning mini-game in the whole game, played by its scripted player through the input
// and event systems only: every level variant has both stages' dirt picked off the phone, banks
// 40, writes "GD_LevelComplete" and the next level loads.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/PhoneCleaningPlayer.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {
namespace {

TEST(PhoneCleaningEndToEnd, EveryLevelVariantIsPickedCleanInTwoStagesAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::AEa, LevelIDs::AEb, LevelIDs::AEc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::PhoneCleaning, {.order = {id, LevelIDs::Na}});
        ASSERT_EQ(GameTestWorld::CurrentMiniGame()->GameType(), MiniGameTypes::PhoneCleaning);
        PhoneCleaningPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, 40, LevelIDs::Na);
        EXPECT_GE(player.Targets(), 8) << "the sticks were steered piece by piece";
    }
}

}  // namespace
}  // namespace game::test
