// The shirt-soak mini-game. In the whole game through the input and event systems: the shirt is
// dipped, soaks its 3 s and is lifted out, the level pays 120 once, writes "GD_LevelComplete" and
// the next level loads; a shirt left in the liquid ends the level by itself 4 s after the soak and
// is lifted out, also paying once. And the soak timer's rules on their own: the time adds up over
// dips, the end comes once however large the last step, a second finish request pays nothing.

#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "minigames/mirethpurlow/MirethPurlowMinigameManager.h"
#include "minigames/mirethpurlow/MirethTshirtController.h"
#include "minigames/mirethpurlow/Timer.h"
#include "minigames/mirethpurlow/TimerBehaviour.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/MirethPurlowPlayer.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {
namespace {

using mirethpurlow::MirethPurlowMinigameManager;

TEST(MirethPurlowEndToEnd, TheShirtSoaksItsTimeAndIsLiftedOutOrLeftInAndEitherWayPaysOnce) {
    for (const bool liftOut : {true, false}) {
        SCOPED_TRACE(liftOut ? "lifted out" : "left in");
        SeededGame game(MiniGameTypes::MirethPurlow, {.order = {LevelIDs::AFa, LevelIDs::Ga}});
        game->Step(2);
        ASSERT_EQ(GameTestWorld::CurrentMiniGame()->GameType(), MiniGameTypes::MirethPurlow);
        MirethPurlowPlayer player(liftOut);
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 30.0));
        EXPECT_TRUE(player.Dipped());
        EXPECT_EQ(player.Lifted(), liftOut);
        game->StepSeconds(1.0);
        EXPECT_EQ(GameDataManager::Score(), 120);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], "AFa");
        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Ga);
    }
}

TEST(MirethPurlowTimer, TheSoakAddsUpOverDipsAndEndsOnce) {
    struct Case {
        const char* name;
        std::vector<float> steps;  // seconds ticked, one call each
        int ends;
    };
    const std::vector<Case> cases = {
        {"three dips of a second end in the third", {1.0f, 1.0f, 0.5f, 0.5f}, 1},
        {"dips short of three seconds never end", {1.0f, 1.0f, 0.99f}, 0},
        {"one large step passes the end once", {10.0f, 10.0f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mirethpurlow::Timer timer(3.0f);
        int ends = 0;
        auto sub = timer.OnTimerEnd.Subscribe([&] { ++ends; });
        for (float dt : c.steps) timer.Tick(dt);
        EXPECT_EQ(ends, c.ends);
        EXPECT_GE(timer.RemainingSeconds(), 0.0f);
    }
}

TEST(MirethPurlowManager, ASecondFinishRequestPaysNothing) {
    SeededGame game(MiniGameTypes::MirethPurlow, {.order = {LevelIDs::AFa}});
    game->Step(2);
    auto& manager = SeededGame::Current<MirethPurlowMinigameManager>();
    manager.FinishGame();
    manager.FinishGame();
    game->StepSeconds(1.0);
    EXPECT_EQ(GameTestWorld::Session().Score(), 120);
}

}  // namespace
}  // namespace game::test
