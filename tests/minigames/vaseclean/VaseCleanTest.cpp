// The vase-cleaning mini-game in the game test world: the brush walked along its path by the
// d-pad (and stopped at the path's ends), a clump knocked off once and pushed away, the finish
// (strictly above the colour count, leftover clumps thrown off uncounted, paid once, the level
// ending a second later), the fallback wait and its thresholds, the progress vibrations, and the
// levels played to their end by the scripted player.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "minigames/vaseclean/BrushController.h"
#include "minigames/vaseclean/CollideForceScript.h"
#include "minigames/vaseclean/VaseCleanScene.h"
#include "minigames/vaseclean/VaseCleaningMinigameManager.h"
#include "tests/support/minigames/Payments.h"
#include "tests/support/minigames/SeededGame.h"
#include "tests/support/minigames/VaseCleanPlayer.h"

namespace game::test {
namespace {

using vaseclean::CollideForceScript;
using vaseclean::VaseCleaningMinigameManager;

VaseCleaningMinigameManager& Manager() {
    auto* manager = dynamic_cast<VaseCleaningMinigameManager*>(GameTestWorld::CurrentMiniGame().Get());
    if (!manager) throw std::logic_error("the vase mini-game is not running");
    return *manager;
}

double BrushPercent() {
    return Manager().Brush()->Follower()->Percent();
}

void PinColorCount(int count) {
    Manager().Color()->SetFixedSolidCount(0, count);
}

struct VaseGame {
    explicit VaseGame(LevelIDs id = LevelIDs::Oa) : game(MiniGameTypes::VaseClean, {.order = {id, LevelIDs::Na}}) {
        game->Step(3);
    }
    SeededGame game;
};

TEST(VaseCleanBrush, TheDpadWalksTheBrushAlongItsPathAndStopsAtTheStart) {
    VaseGame vase;
    auto& game = *vase.game;
    const float r = static_cast<float>(engine::Screen::Width()) / 3.0f;
    ASSERT_EQ(Manager().Dirts().size(), static_cast<std::size_t>(vaseclean::kClumpCount));
    EXPECT_TRUE(Manager().Brush()->IsSubscribed());
    const double start = BrushPercent();
    ASSERT_GT(start, 0.0) << "it starts at the front of the top row";
    ASSERT_LT(start, 1.0 / 15.0);

    // Full down: each drag moves the brush 1/15 of the path forward.
    game.Input().Press(0, {270, 300});
    game.Input().Move(0, {270, 300 - r});
    game.StepSeconds(0.3);
    EXPECT_NEAR(BrushPercent(), start + 1.0 / 15.0, 1e-4);
    const engine::Vector3 moved = Manager().Brush()->transform().Position();

    // Up past the start: the brush stops at the path's start, never before it.
    game.Input().Move(0, {270, 300 + r});
    game.StepSeconds(0.3);
    game.Input().Move(0, {272, 300 + r});
    game.StepSeconds(0.3);
    EXPECT_EQ(BrushPercent(), 0.0);
    EXPECT_NE(Manager().Brush()->transform().Position(), moved);

    // The release clears the ratio; the next press resumes it and a drag at the same place
    // continues upward (still held at the start).
    game.Input().Release(0);
    game.Step(2);
    game.Input().Press(0, {100, 400});
    game.Input().Move(0, {100, 400 - 0.5f * r});
    game.StepSeconds(0.3);
    EXPECT_EQ(BrushPercent(), 0.0) << "the centre resumed at the released ratio, so the finger is still above it";
}

TEST(VaseCleanClump, ABrushTouchKnocksAClumpOffOnceAndPushesItAway) {
    VaseGame vase;
    auto& game = *vase.game;
    CollideForceScript& clump = *Manager().Dirts()[0].Get();
    const engine::Vector3 start = clump.transform().Position();
    clump.transform().SetPosition(Manager().Brush()->transform().Position());
    game.Step(3);
    EXPECT_TRUE(clump.IsCollected());
    EXPECT_EQ(Manager().CollectedDirtCount(), 1);
    EXPECT_EQ(clump.transform().Parent()->gameObject().Name(), "FallenDirt");
    auto* body = clump.gameObject().GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->UseGravity());
    game.StepSeconds(0.3);
    const engine::Vector3 flown = clump.transform().Position() - Manager().Brush()->transform().Position();
    EXPECT_GT(engine::Vector3(flown.x, 0.0f, flown.z).Magnitude(), 0.05f) << "the push moved it sideways";
    EXPECT_LT(clump.transform().Position().y, start.y + 2.0f);

    // Touched again: counted once.
    clump.transform().SetPosition(Manager().Brush()->transform().Position());
    game.Step(3);
    EXPECT_EQ(Manager().CollectedDirtCount(), 1);
}

TEST(VaseCleanFinish, StrictlyAboveTheCountWithEveryClumpItPaysOnceAndEndsTheLevelASecondLater) {
    VaseGame vase;
    auto& game = *vase.game;
    VaseCleaningMinigameManager& manager = Manager();
    const Payments payments(manager);
    for (int i = 0; i < vaseclean::kClumpCount; ++i) manager.OnDirtCollected();
    PinColorCount(VaseCleaningMinigameManager::kFinishColorCount);
    game.Step(3);
    EXPECT_FALSE(manager.IsGameFinished()) << "exactly 500000 does not finish";

    PinColorCount(VaseCleaningMinigameManager::kFinishColorCount + 1);
    game.Step(2);
    ASSERT_TRUE(manager.IsGameFinished());
    EXPECT_FALSE(manager.VaseOutside()->ActiveSelf());
    EXPECT_TRUE(manager.Confetti()->ActiveSelf());
    EXPECT_EQ(payments.Paid(), std::vector<int>{VaseCleaningMinigameManager::kFinishScore});
    // The clumps never touched fly off uncounted.
    for (const auto& dirt : manager.Dirts()) {
        EXPECT_TRUE(dirt->IsPushedOff());
        EXPECT_FALSE(dirt->IsCollected());
    }
    EXPECT_EQ(manager.CollectedDirtCount(), vaseclean::kClumpCount);
    // A thrown clump the brush meets afterwards stays uncounted and silent.
    CollideForceScript& thrown = *manager.Dirts()[0].Get();
    thrown.transform().SetPosition(manager.Brush()->transform().Position());
    game.Step(3);
    EXPECT_FALSE(thrown.IsCollected());
    EXPECT_EQ(manager.CollectedDirtCount(), vaseclean::kClumpCount);
    manager.CheckGameFinish();
    manager.OnDirtCollected();
    EXPECT_EQ(payments.Paid().size(), 1u);

    game.StepSeconds(0.8);
    EXPECT_TRUE(game.AnalyticsEvents("GD_LevelComplete").empty());
    ASSERT_TRUE(game.RunUntilLevelEndPopupShows(3.0));
    EXPECT_EQ(game.AnalyticsEvents("GD_LevelComplete").size(), 1u);
    EXPECT_EQ(GameDataManager::Score(), VaseCleaningMinigameManager::kFinishScore);
}

TEST(VaseCleanFinish, TheFallbackWaitStartsAtFourFifthsFiresOnceASecondLaterAndIsNotRestarted) {
    VaseGame vase;
    auto& game = *vase.game;
    VaseCleaningMinigameManager& manager = Manager();
    PinColorCount(VaseCleaningMinigameManager::kFallbackColorCount + 1);
    for (int i = 0; i < 7; ++i) manager.OnDirtCollected();
    game.Step(3);
    EXPECT_FALSE(manager.IsFallbackPending()) << "7 of 10 is below four fifths";

    manager.OnDirtCollected();  // 8 of 10
    EXPECT_TRUE(manager.IsFallbackPending());
    game.StepSeconds(0.6);
    manager.CheckGameFinish();  // checks meanwhile do not delay it
    EXPECT_EQ(manager.CollectedDirtCount(), 8);
    game.StepSeconds(0.5);
    EXPECT_EQ(manager.CollectedDirtCount(), vaseclean::kClumpCount) << "every clump counts after the wait";
    EXPECT_FALSE(manager.IsGameFinished()) << "the finish still needs more than 500000";

    PinColorCount(VaseCleaningMinigameManager::kFinishColorCount + 1);
    game.Step(2);
    EXPECT_TRUE(manager.IsGameFinished());
}

TEST(VaseCleanFinish, TheFallbackNeedsFourFifthsOfTheClumpsRoundedUp) {
    struct Case {
        int collected, total;
        bool reached;
    };
    for (const Case& c : {Case{8, 10, true}, Case{7, 10, false}, Case{6, 7, true}, Case{5, 7, false},
                          Case{0, 0, true}, Case{1, 1, true}, Case{0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.collected) + " of " + std::to_string(c.total));
        EXPECT_EQ(VaseCleaningMinigameManager::FallbackReached(c.collected, c.total), c.reached);
    }
}

TEST(VaseCleanFinish, AColourJumpGivesOneVibrationAStepAndTheMarkCatchesUpInFiveThousands) {
    auto haptics = std::make_shared<engine::RecordingHapticsBackend>();
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [&] {
        GameConfig::SetLevelOrder({LevelIDs::Oa});
        engine::Haptics::SetBackend(haptics);
    });
    game.Step(3);
    VaseCleaningMinigameManager& manager = Manager();
    // The brush paints where it rests from the start, so the mark has moved already.
    game.StepSeconds(0.3);  // past the haptics cooldown of those vibrations
    const float mark = manager.LastColorSolid();
    const int count = manager.ColorCount();
    ASSERT_LT(count, static_cast<int>(mark) + 5000);
    PinColorCount(static_cast<int>(mark) + 4999);
    game.Step(3);
    EXPECT_EQ(manager.LastColorSolid(), mark);
    haptics->Clear();
    PinColorCount(static_cast<int>(mark) + 12000);
    // A frame holds at most one physics step (0.02 s against frames of 1/60 s).
    const auto stepUntilTheMarkMoves = [&] {
        const float before = manager.LastColorSolid();
        for (int i = 0; i < 4 && manager.LastColorSolid() == before; ++i) game.Step(1);
    };
    const auto vibrations = [&] {
        return std::count_if(haptics->Calls().begin(), haptics->Calls().end(), [](const engine::HapticCall& c) {
            return c.kind == engine::HapticCall::Kind::DefaultVibration;
        });
    };
    stepUntilTheMarkMoves();
    EXPECT_EQ(manager.LastColorSolid(), mark + 5000.0f);
    EXPECT_EQ(vibrations(), 1);
    stepUntilTheMarkMoves();
    EXPECT_EQ(manager.LastColorSolid(), mark + 10000.0f);
    game.Step(10);
    EXPECT_EQ(manager.LastColorSolid(), mark + 10000.0f);
    EXPECT_EQ(vibrations(), 1) << "the second step's vibration falls in the haptics cooldown";
}

TEST(VaseCleanEndToEnd, TheVaseIsBrushedCleanAndTheNextLevelLoads) {
    for (LevelIDs id : {LevelIDs::Oa, LevelIDs::Ob}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::VaseClean, {.order = {id, LevelIDs::Na}});
        VaseCleanPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 120.0));
        EXPECT_EQ(GameDataManager::Score(), VaseCleaningMinigameManager::kFinishScore);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
    }
}

}  // namespace
}  // namespace game::test
