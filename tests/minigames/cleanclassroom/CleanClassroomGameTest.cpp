// The classroom mini-game in the whole game, through touches: the eraser takes the finger only
// once it has come in, its drag-event clean test, the drag haptics, the first template (and a
// variant that wraps to it) with the tool picker's models, the sweep and the one payout; each
// level played to its end by the scripted player, with the bought eraser and behind a front offer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "minigames/cleanclassroom/CleanClassroomScene.h"
#include "minigames/cleanclassroom/EraseDeskEraserBehaviour.h"
#include "minigames/cleanclassroom/EraseDeskLevelManager.h"
#include "minigames/cleanclassroom/EraseDeskMinigameManager.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "tests/support/minigames/CleanClassroomPlayer.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/SeededGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using cleanclassroom::EraseDeskEraserBehaviour;
using cleanclassroom::EraseDeskMinigameManager;
using engine::HapticCall;
using engine::Vector2;

// The level at position levelIndex in order is the one that opens, so Room({Na, Ub}, 1) starts on
// Ub. Callers that need stored tools or front offers set those fields on the returned start before
// they build the game.
ToolGameStart Room(std::vector<LevelIDs> order, int levelIndex = 0, int money = 0) {
    ToolGameStart start;
    start.order = std::move(order);
    start.levelIndex = levelIndex;
    start.money = money;
    return start;
}

// Both helpers look the object up again on each call, so they follow the running level. They need
// a live SeededGame with a loaded classroom level, because the level and its eraser are
// dereferenced without a null check.
EraseDeskMinigameManager& Manager() { return SeededGame::Current<EraseDeskMinigameManager>(); }
EraseDeskEraserBehaviour& Eraser() { return *Manager().CurrentLevel()->Eraser; }

// Indexes of the active eraser models in ascending order. Comparing the whole list with {1} proves
// two things at once: model 1 is shown and no other model is.
std::vector<int> ShownErasers() {
    std::vector<int> shown;
    const auto& models = Manager().CurrentLevel()->ReplaceableObjects;
    for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

TEST(CleanClassroom, TheEraserTakesTheFingerOnlyOnceItHasComeIn) {
    SeededGame game(MiniGameTypes::CleanClassroom, Room({LevelIDs::Ua, LevelIDs::Ub}));
    game->Step(2);
    const engine::Vector3 start = Eraser().transform().Position();
    // This drag falls in the slide-in. If the eraser took it, Enable, the painter or the finished
    // flag would already have changed after the ten frames below.
    game->Input().Drag(0, {270.0f, 300.0f}, {330.0f, 340.0f}, 6);
    game->Step(10);
    EXPECT_FALSE(Eraser().Enable);
    EXPECT_FALSE(Eraser().Painter()->ActiveSelf());
    EXPECT_FALSE(Eraser().IsGameFinished());
    ASSERT_TRUE(game->RunUntil([] { return Eraser().Enable; }, 2.0));
    EXPECT_NEAR(Eraser().transform().Position().x, 0.0f, 1e-3f) << "slid in from " << start.x;
    // The same spot is pressed again now that Enable is set. The painter is active only while the
    // finger is down: it appears after this press and is gone two frames after the release.
    game->Input().Press(0, {270.0f, 300.0f});
    game->Step(2);
    EXPECT_TRUE(Eraser().Painter()->ActiveSelf());
    game->Input().Move(0, {300.0f, 330.0f});
    game->StepSeconds(0.3);
    EXPECT_GT(Eraser().transform().Position().x, 0.0f);
    game->Input().Release(0);
    game->Step(2);
    EXPECT_FALSE(Eraser().Painter()->ActiveSelf());
}

// The surface counts as clean when the counter is strictly below PaintBias. With a bias of 65000,
// a count of 65000 does not finish the game and 64999 does, but only when a drag event arrives to
// run the test.
TEST(CleanClassroom, TheCleanTestRunsOnDragsAndNeverOnACounterNotCountedYet) {
    SeededGame game(MiniGameTypes::CleanClassroom, Room({LevelIDs::Ub, LevelIDs::Ua}));
    ASSERT_TRUE(game->RunUntil([] { return Eraser().Enable; }, 2.0));
    Eraser().PaintBias = 65000.0f;
    Vector2 at(270.0f, 300.0f);
    game->Input().Press(0, at);
    game->Step(2);
    const auto drag = [&] {
        // The point is captured by reference and moves on by (4, 2) with each call, so every call
        // is a real movement of the finger and not a repeat of the last position.
        at = at + Vector2(4.0f, 2.0f);
        game->Input().Move(0, at);
        game->Step(2);
    };
    // Without a paintable the counter has no count to give. That state must not be taken for a
    // count of zero, which would lie below the bias and end the level on the first drag.
    Eraser().ChangeCounter->SetPaintable(nullptr);
    drag();
    EXPECT_FALSE(Eraser().IsGameFinished());
    Eraser().ChangeCounter->SetFixedCount(65000);
    drag();
    EXPECT_FALSE(Eraser().IsGameFinished());
    Eraser().ChangeCounter->SetFixedCount(64999);
    // The count is already low enough here, yet time alone must not finish the level. The next
    // drag, with the same count, does.
    game->StepSeconds(0.2);
    EXPECT_FALSE(Eraser().IsGameFinished()) << "the test waits for a drag";
    drag();
    EXPECT_TRUE(Eraser().IsGameFinished());
}

TEST(CleanClassroom, TheDragTickFollowsTheRightwardSpeedOnDeskAndBoard) {
    struct Case {
        LevelIDs level;
        float dx;
        float intensity;
    };
    // The desk tick reaches its full 0.6 at 30 pixels and the board tick its full 0.45 at 40. So
    // 45 on the desk gives 0.6 and not 0.9, and 20 on the board gives 0.225. The leftward -5 still
    // ticks, at the low end of 0.6 / 30 = 0.02.
    for (const Case c : {Case{LevelIDs::Ua, -5.0f, 0.6f / 30.0f}, Case{LevelIDs::Ua, 45.0f, 0.6f},
                         Case{LevelIDs::Ub, 60.0f, 0.45f}, Case{LevelIDs::Ub, 20.0f, 0.45f * 20.0f / 40.0f}}) {
        SCOPED_TRACE(::testing::Message() << ToString(c.level) << " dx " << c.dx);
        SeededGame game(MiniGameTypes::CleanClassroom, Room({c.level, LevelIDs::Na}));
        ASSERT_TRUE(game->RunUntil([] { return Eraser().Enable; }, 2.0));
        auto haptics = std::make_shared<engine::RecordingHapticsBackend>();
        // The recorder goes in after the slide-in, so it holds only what the press and the single
        // move cause. A new game and a new recorder for each case keep the tick count at one.
        engine::Haptics::SetBackend(haptics);
        game->Input().Press(0, {270.0f, 300.0f});
        game->Step(2);
        game->Input().Move(0, {270.0f + c.dx, 300.0f});
        game->Step(2);
        std::vector<float> ticks;
        for (const HapticCall& call : haptics->Calls())
            if (call.kind == HapticCall::Kind::Transient) ticks.push_back(call.intensity);
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_NEAR(ticks[0], c.intensity, 1e-5f);
    }
}

// The first template (the desk) carries the picker's models; a variant index that wraps to it
// plays it with the stored model, as index 0 does; the board has none.
TEST(CleanClassroom, TheDeskAndAVariantWrappingToItShowTheStoredEraser) {
    struct Case {
        LevelIDs level;
        bool first;
    };
    for (const Case c : {Case{LevelIDs::Ua, true}, Case{LevelIDs::Ub, false}, Case{LevelIDs::Uc, true}}) {
        SCOPED_TRACE(ToString(c.level));
        ToolGameStart start = Room({LevelIDs::Na, c.level}, 1);
        // Model 1 is stored as selected, so a desk level must show {1}. Showing {0} would mean
        // that the stored choice was ignored.
        start.tools = {ItemStatus::Unlock, ItemStatus::Selected, ItemStatus::Lock};
        SeededGame game(MiniGameTypes::CleanClassroom, start);
        game->Step(2);
        EXPECT_EQ(Manager().PlaysFirstTemplate(), c.first);
        if (c.first) {
            EXPECT_EQ(ShownErasers(), std::vector<int>{1});
        }
    }
}

TEST(CleanClassroom, TheCleanSurfaceIsSweptAndPaysOnce) {
    SeededGame game(MiniGameTypes::CleanClassroom, Room({LevelIDs::Ua, LevelIDs::Ub}));
    ASSERT_TRUE(game->RunUntil([] { return Eraser().Enable; }, 2.0));
    std::vector<int> paid;
    const auto paying = Manager().Scored.Subscribe([&paid](int amount, FeedbackType) { paid.push_back(amount); });
    Vector2 at(270.0f, 300.0f);
    game->Input().Press(0, at);
    // A count of 1 stands in for rubbing the whole surface: the single move that follows runs the
    // clean test and finishes the eraser.
    Eraser().ChangeCounter->SetFixedCount(1);
    game->Input().Move(0, at + Vector2(5.0f, 0.0f));
    game->Step(2);
    ASSERT_TRUE(Eraser().IsGameFinished());
    // At the finish the painted surface is hidden and the particles are on, but nothing has been
    // paid yet.
    EXPECT_FALSE(Manager().CurrentLevel()->Paintables[0]->ActiveSelf());
    EXPECT_TRUE(Manager().CurrentLevel()->CleanParticle->ActiveSelf());
    EXPECT_TRUE(paid.empty());
    // The payout comes within 0.45 s of the finish, while the manager is still unfinished at about
    // 0.65 s and finished at about 0.85 s. The list is compared again at the end because a second
    // payment would make it {150, 150}.
    game->StepSeconds(0.45);
    EXPECT_EQ(paid, std::vector<int>{150});
    game->StepSeconds(0.2);
    EXPECT_FALSE(Manager().IsFinished());
    game->StepSeconds(0.2);
    EXPECT_TRUE(Manager().IsFinished());
    EXPECT_EQ(paid, std::vector<int>{150});
}

TEST(CleanClassroomEndToEnd, EveryLevelPlaysToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Ua, LevelIDs::Ub, LevelIDs::Uc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        // The game is built inside the loop, so no score or progress carries over from one level
        // to the next. Na follows each level as the one that must load.
        SeededGame game(MiniGameTypes::CleanClassroom, Room({id, LevelIDs::Na}));
        CleanClassroomPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, 150, LevelIDs::Na);
    }
}

TEST(CleanClassroomEndToEnd, TheBoughtEraserIsTappedInTheStripAndRubsTheDesk) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::CleanClassroom, Room({LevelIDs::Ub, LevelIDs::Ua}, 1, kMoney));
    game->Step(2);
    ASSERT_EQ(ShownErasers(), std::vector<int>{0});
    // The tap both buys and selects: the price leaves the score at once and the shown model
    // changes from 0 to 1. The final score must then be the remaining money plus the 150 for the
    // level.
    ASSERT_TRUE(game.TapStripVariant(Manager(), "ClassroomCanvas", 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - cleanclassroom::kBoughtToolPrice);
    EXPECT_EQ(ShownErasers(), std::vector<int>{1});
    CleanClassroomPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - cleanclassroom::kBoughtToolPrice + 150);
}

TEST(CleanClassroomEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    ToolGameStart start = Room({LevelIDs::Ea, LevelIDs::Ua}, 1);
    // The entries line up with the level order, so the 1 in second place asks for an offer on Ua,
    // the level that opens. The start has no money, so the final 150 can come only from the level.
    start.frontOffers = {0, 1};
    SeededGame game(MiniGameTypes::CleanClassroom, start);
    game->Step(2);
    ASSERT_TRUE(game.DeclineShownOffer(Manager()));
    EXPECT_EQ(ShownErasers(), std::vector<int>{0});
    CleanClassroomPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), 150);
}

}  // namespace
}  // namespace game::test
