#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataManager.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/time/Engine.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/TemplateStageLevels.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

// The whole loop: a fresh install plays level 1 with the template mini-game, the level-end flow
// moves on to level 2, and a second run on the same data directory goes on from there.
TEST(LevelLoop, AFreshInstallPlaysLevelOneMovesOnAndARestartKeepsProgressAndMoney) {
    TempDataDirectory dir;
    {
        GameTestWorld game(dir.Path(), PlayFirstLevelsOnTheTemplateStage);
        // Started inside GameManager's wake: no frame has run yet.
        EXPECT_EQ(game.GetEngine().GetTime().frameCount, 0);
        ASSERT_TRUE(GameTestWorld::CurrentMiniGame());
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelIndex(), 0);
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Ea);

        game.Step(2);
        GameTestWorld::CurrentMiniGame()->GainScore(120, FeedbackType::SmallFeedback);
        ASSERT_TRUE(game.TapTemplateTarget());
        ASSERT_TRUE(game.RunUntilLevelEndPopupShows());

        const auto events = game.AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(events.size(), 1u);
        const auto& parameters = events[0]["parameters"];
        EXPECT_EQ(parameters["LevelNumber"], 1);
        EXPECT_EQ(parameters["LevelTag"], "Ea");
        EXPECT_EQ(parameters["ScreenName"], "Game");
        EXPECT_EQ(GameDataManager::Score(), 120);
        EXPECT_EQ(GameDataManager::CurrentLevel(), 1);

        ASSERT_TRUE(game.RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::La);
        EXPECT_EQ(GameTestWorld::Session().Score(), 120);
        // Money of an unfinished level is not banked.
        GameTestWorld::CurrentMiniGame()->GainScore(30, FeedbackType::SmallFeedback);
        EXPECT_EQ(GameTestWorld::Session().Score(), 150);
        game.Step(30);
        EXPECT_EQ(game.AnalyticsEvents("GD_LevelComplete").size(), 1u);
    }
    {
        GameTestWorld again(dir.Path());
        EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
        EXPECT_EQ(GameDataManager::Score(), 120);
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelIndex(), 1);
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::La);
        EXPECT_EQ(GameTestWorld::Session().Score(), 120);
    }
}

// What the analytics backends receive from one played level: the level-complete event with its
// parameters in order, and the funnel event derived from it, in the event backend's JSON lines.
TEST(LevelLoop, AFinishedLevelLeavesItsEventAndItsFunnelEventInTheBackendFiles) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), PlayFirstLevelsOnTheTemplateStage);
    game.Step(2);
    ASSERT_TRUE(game.TapTemplateTarget());
    ASSERT_TRUE(game.RunUntilLevelEndPopupShows());

    const auto complete = game.AnalyticsEvents("GD_LevelComplete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["parameters"].dump(), R"({"LevelNumber":1,"LevelTag":"Ea","ScreenName":"Game"})");
    EXPECT_TRUE(complete[0].contains("timestamp"));

    const auto funnel = game.AnalyticsEvents("GD_EventComplete");
    ASSERT_EQ(funnel.size(), 1u);
    EXPECT_EQ(funnel[0]["parameters"].dump(),
              R"({"LevelIndex":1,"LevelTag":"Ea","EventName":"GD_LevelComplete"})");
}

}  // namespace
}  // namespace game::test
