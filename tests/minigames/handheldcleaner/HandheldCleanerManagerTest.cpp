#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/core/Object.h"
#include "engine/log/LogCapture.h"
#include "tests/minigames/handheldcleaner/HandheldGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using handheldcleaner::HandheldCleanerMinigameManager;

// The count reaches the total on the twelfth item: 150 is paid once with the burst shown, and
// the mini-game finishes 1 s later. Items counted after the total pay nothing again.
TEST(HandheldCleanerManager, TheTotalFinishesOncePaysOnceAndEndsTheLevelOneSecondLater) {
    HandheldGame game;
    game->Step(2);
    HandheldCleanerMinigameManager& manager = HandheldGame::Manager();
    ASSERT_EQ(manager.TotalCollectable(), 12);
    std::vector<int> paid;
    const auto paying = manager.Scored.Subscribe([&paid](int amount, FeedbackType feedback) {
        EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
        paid.push_back(amount);
    });

    for (int i = 0; i < 11; ++i) manager.IncreaseCollected();
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(manager.CleanParticle->ActiveSelf());

    manager.IncreaseCollected();
    EXPECT_EQ(paid, std::vector<int>{150});
    EXPECT_TRUE(manager.CleanParticle->ActiveSelf());

    // A level holding more suckable items than it counts: the extra ones pay nothing.
    manager.IncreaseCollected();
    manager.IncreaseCollected();
    EXPECT_EQ(manager.Collected(), 14);
    EXPECT_EQ(paid, std::vector<int>{150});

    game->StepSeconds(0.95);
    EXPECT_FALSE(manager.IsFinished());
    game->StepSeconds(0.1);
    EXPECT_TRUE(manager.IsFinished());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(GameDataManager::Score(), 150);
}

// Variant indices past the level list wrap to its layouts; exactly one level object is shown.
TEST(HandheldCleanerManager, TheVariantIndexWrapsOverTheLevelObjects) {
    struct Case {
        LevelIDs id;
        int levelIndex;
        int total;
    };
    for (const Case c : {Case{LevelIDs::Nc, 2, 20}, Case{LevelIDs::Nd, 0, 12}, Case{LevelIDs::Ne, 1, 16}}) {
        SCOPED_TRACE(std::string(ToString(c.id)));
        HandheldGame game({.order = {c.id, LevelIDs::Na}});
        HandheldCleanerMinigameManager& manager = HandheldGame::Manager();
        EXPECT_EQ(manager.LevelIndex(), c.levelIndex);
        EXPECT_EQ(manager.TotalCollectable(), c.total);
        int shown = 0;
        for (const auto& level : manager.HandheldLevelBehaviours)
            shown += level->gameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(HandheldGame::Level().gameObject().ActiveSelf());
    }
}

// The stored selection picks the tool; a selected variant without a tool object falls back to
// tool 0 with a warning instead of showing nothing.
TEST(HandheldCleanerManager, TheSelectedToolIsShownAndAMissingOneFallsBackToToolZero) {
    HandheldGame game({.tools = {ItemStatus::Unlock, ItemStatus::Lock, ItemStatus::Selected}});
    game->Step(2);
    EXPECT_EQ(HandheldGame::ShownTools(), std::vector<int>{2});

    engine::Object::DestroyImmediate(*HandheldGame::Level().Tools[2]);
    engine::log::LogCapture logs;
    HandheldGame::Manager().HandleRewardedObject();
    EXPECT_EQ(HandheldGame::ShownTools(), std::vector<int>{0});
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "no object for tool 2"));
}

// Score() is a scene-event entry point: 10 on the first variant, 40 on the others, 0.5 s later.
TEST(HandheldCleanerManager, ScorePaysByVariantHalfASecondLater) {
    for (const auto& [id, amount] :
         std::vector<std::pair<LevelIDs, int>>{{LevelIDs::Na, 10}, {LevelIDs::Nb, 40}}) {
        HandheldGame game({.order = {id, LevelIDs::Na}});
        game->Step(2);
        std::vector<int> paid;
        const auto paying =
            HandheldGame::Manager().Scored.Subscribe([&paid](int a, FeedbackType) { paid.push_back(a); });
        HandheldGame::Manager().Score();
        game->StepSeconds(0.45);
        EXPECT_TRUE(paid.empty());
        game->StepSeconds(0.1);
        EXPECT_EQ(paid, std::vector<int>{amount});
    }
}

}  // namespace
}  // namespace game::test
