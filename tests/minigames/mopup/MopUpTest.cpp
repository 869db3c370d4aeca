// The mop-up mini-game in the game test world: its levels played to their end by the scripted
// player through the input system (the floor comes clean, 120 is banked, the level-complete event
// is written, the next level starts), and a second finish call that pays nothing again.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "minigames/mopup/MopUpMiniGameManager.h"
#include "minigames/mopup/MopUpScene.h"
#include "tests/support/minigames/MopUpPlayer.h"
#include "tests/support/minigames/Payments.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {
namespace {

mopup::MopUpMiniGameManager& Manager() {
    auto* manager = dynamic_cast<mopup::MopUpMiniGameManager*>(GameTestWorld::CurrentMiniGame().Get());
    if (!manager) throw std::logic_error("the mop-up mini-game is not running");
    return *manager;
}

TEST(MopUpEndToEnd, TheFloorIsMoppedCleanAndTheNextLevelLoads) {
    for (LevelIDs id : {LevelIDs::Va, LevelIDs::Vb}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::MopUp, {.order = {id, LevelIDs::Na}});
        game->Step(2);
        ASSERT_TRUE(Manager().Mop());
        EXPECT_TRUE(Manager().Mop()->IsSubscribed());

        MopUpPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
        EXPECT_EQ(GameDataManager::Score(), mopup::MopUpMiniGameManager::kFinishScore);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
    }
}

// A second finish (a second scene event) neither pays again nor ends the level twice; the mop
// stops answering at the first.
TEST(MopUpManager, FinishGamePaysOnceAndEndsTheLevelOnceAfterItsDelay) {
    SeededGame game(MiniGameTypes::MopUp, {.order = {LevelIDs::Va, LevelIDs::Na}});
    game->Step(2);
    mopup::MopUpMiniGameManager& manager = Manager();
    const Payments payments(manager);
    manager.FinishGame();
    manager.FinishGame();
    EXPECT_EQ(payments.Paid(), std::vector<int>{120});
    EXPECT_FALSE(manager.Mop()->IsSubscribed());
    game->StepSeconds(1.1);
    EXPECT_FALSE(LevelEndShows());
    EXPECT_TRUE(game->AnalyticsEvents("GD_LevelComplete").empty());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows(3.0));
    EXPECT_EQ(game->AnalyticsEvents("GD_LevelComplete").size(), 1u);
    EXPECT_EQ(GameDataManager::Score(), 120) << "banked once";
}

}  // namespace
}  // namespace game::test
