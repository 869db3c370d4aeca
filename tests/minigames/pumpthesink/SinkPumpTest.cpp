#include <gtest/gtest.h>

#include <vector>

#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "tests/minigames/pumpthesink/SinkGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using pumpthesink::Plunger;
using pumpthesink::PumpTheSinkMinigameManager;

// Rubbing pumps only once the plunger has settled: during "Plunger_In" nothing happens; then each
// drag sets the speed to 1 and the speed falls to 0 a tenth of a second after the finger stops.
TEST(SinkPlunger, DragsPumpOnlyAfterTheEntryAndStopATenthOfASecondAfterTheFinger) {
    SinkGame game;
    Plunger& plunger = SinkGame::PlungerOf(0);
    game->Step();
    EXPECT_TRUE(SinkGame::InState(plunger.gameObject(), Plunger::kInState));
    game.Rub(8);
    game->Step(10);
    EXPECT_FALSE(plunger.Started());
    EXPECT_EQ(plunger.Speed(), 0.0f);

    game->StepSeconds(SinkGame::kEntrySeconds);
    ASSERT_TRUE(plunger.Started());
    game->Input().Press(0, {160.0f, 480.0f});
    for (int i = 1; i <= 10; ++i) game->Input().Move(0, {160.0f + 12.0f * static_cast<float>(i), 480.0f});
    game->Step(11);
    EXPECT_GT(plunger.Speed(), 0.25f);
    game->StepSeconds(0.15);  // the finger rests, still down
    EXPECT_EQ(plunger.Speed(), 0.0f);

    // A release while the speed tween runs stops the plunger at once.
    game->Input().Move(0, {300.0f, 480.0f});
    game->Input().Release(0);
    game->Step(1);
    EXPECT_GT(plunger.Speed(), 0.0f);
    game->Step(1);
    EXPECT_EQ(plunger.Speed(), 0.0f);
}

// The first two strokes only vibrate; the third pays 70 once, sends the plunger out and plays the
// finish, whose end finishes the level. Of its three haptics, asked for in one frame, one plays.
TEST(SinkStrokes, TheThirdStrokeClearsTheSinkOnceAndTheFinishAnimationEndsTheLevel) {
    SinkGame game;
    game->StepSeconds(SinkGame::kEntrySeconds);
    PumpTheSinkMinigameManager& manager = SinkGame::Manager();
    std::vector<int> paid;
    const auto paying = manager.Scored.Subscribe([&paid](int amount, FeedbackType feedback) {
        EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
        paid.push_back(amount);
    });
    for (int stroke = 1; stroke <= 2; ++stroke) {
        SinkGame::Stroke(0);
        game->StepSeconds(0.3);
        EXPECT_EQ(manager.PlungedCount(), stroke);
        EXPECT_EQ(game.HeavyImpacts(), stroke);
        EXPECT_TRUE(paid.empty());
    }
    SinkGame::Stroke(0);
    EXPECT_EQ(paid, std::vector<int>{PumpTheSinkMinigameManager::kFinishScore});
    EXPECT_TRUE(manager.GameFinished());
    EXPECT_FALSE(SinkGame::PlungerOf(0).Started());
    game->Step();
    EXPECT_EQ(game.HeavyImpacts(), 3);
    EXPECT_TRUE(SinkGame::InState(SinkGame::PlungerOf(0).gameObject(), Plunger::kOutState));
    EXPECT_TRUE(SinkGame::InState(manager.gameObject(), PumpTheSinkMinigameManager::kFinishState));

    game->StepSeconds(0.3);
    SinkGame::Stroke(0);  // a late stroke changes nothing
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_FALSE(manager.IsFinished());
    ASSERT_TRUE(game->RunUntil([&manager] { return manager.IsFinished(); }, 2.0));
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(paid.size(), 1u);
}

// A swap in the picker brings the other plunger in (it enters again); the strokes so far still
// count. A plunger swapped out and back neither pumps during its entry nor counts a stroke twice.
TEST(SinkStrokes, ASwappedPlungerEntersAgainKeepsTheCountAndCountsEachStrokeOnce) {
    SinkGame game({.tools = {ItemStatus::Selected, ItemStatus::Unlock, ItemStatus::Lock}});
    game->StepSeconds(SinkGame::kEntrySeconds);
    PumpTheSinkMinigameManager& manager = SinkGame::Manager();
    ToolSetHandler& picker = *manager.ToolSetHandler;
    SinkGame::Stroke(0);
    ASSERT_EQ(manager.PlungedCount(), 1);

    picker.SelectObject(1);
    EXPECT_EQ(manager.CurrentPlunger().Get(), &SinkGame::PlungerOf(1));
    EXPECT_FALSE(SinkGame::PlungerOf(0).gameObject().ActiveSelf());
    game->Step();
    EXPECT_TRUE(SinkGame::InState(SinkGame::PlungerOf(1).gameObject(), Plunger::kInState));
    SinkGame::Stroke(0);  // the plunger put away no longer counts
    EXPECT_EQ(manager.PlungedCount(), 1);
    game->StepSeconds(SinkGame::kEntrySeconds);
    SinkGame::Stroke(1);
    EXPECT_EQ(manager.PlungedCount(), 2);

    picker.SelectObject(0);
    Plunger& back = SinkGame::PlungerOf(0);
    EXPECT_FALSE(back.Started());
    game.Rub(6);
    game->Step(8);
    EXPECT_EQ(back.Speed(), 0.0f);
    game->StepSeconds(SinkGame::kEntrySeconds);
    EXPECT_TRUE(back.Started());
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetSelectedItem(MiniGameTypes::PumpTheSink), 0);
    SinkGame::Stroke(0);
    EXPECT_EQ(manager.PlungedCount(), 3);
    EXPECT_TRUE(manager.GameFinished());
}

}  // namespace
}  // namespace game::test
