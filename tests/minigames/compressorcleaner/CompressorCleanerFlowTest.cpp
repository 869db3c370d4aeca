#include <gtest/gtest.h>

#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/log/LogCapture.h"
#include "minigames/compressorcleaner/CompressorCleanerScene.h"
#include "tests/minigames/compressorcleaner/CompressorGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using compressorcleaner::CompressorCleanerController;

SeededStart Level(LevelIDs id) {
    return {.order = {id, LevelIDs::Na}};
}

// The opening: the camera moves in, the start animation plays, the nozzle grows in about 1.2 s
// after the start, blows by itself for half a second and is then handed to the player.
TEST(CompressorCleanerFlow, TheNozzleComesInBlowsOnceAndIsThenHandedOver) {
    SeededGame game(MiniGameTypes::CompressorCleaner, Level(LevelIDs::Ya));
    auto& nozzle = Compressor::Nozzle();
    EXPECT_FALSE(nozzle.CharacterModel->gameObject().ActiveSelf());
    game->StepSeconds(1.15);
    EXPECT_FALSE(nozzle.CharacterModel->gameObject().ActiveSelf());
    game->StepSeconds(0.15);
    EXPECT_TRUE(nozzle.CharacterModel->gameObject().ActiveSelf());
    EXPECT_FALSE(nozzle.IsPressed());
    game->StepSeconds(0.5);
    EXPECT_TRUE(nozzle.IsPressed());
    EXPECT_FALSE(nozzle.IsControlled());
    game->StepSeconds(0.5);
    EXPECT_FALSE(nozzle.IsPressed());
    EXPECT_TRUE(nozzle.IsControlled());
}

// A piece under the stream: one hit at once, then one every 0.4 s however often it is hit; at zero
// it shrinks away, reports once and lets the stream pass.
TEST(CompressorCleanerFlow, APieceLosesOnePointPerWaitAndReportsOnceAtZero) {
    SeededGame game(MiniGameTypes::CompressorCleaner, Level(LevelIDs::Ya));
    game->Step();
    auto& piece = Compressor::Piece(0);
    ASSERT_EQ(piece.Health(), 10);
    std::vector<int> health;
    for (int frame = 0; frame <= 60 * 4; ++frame) {
        piece.LowerTheHealth();
        if (frame % 12 == 0) health.push_back(piece.Health());  // every 0.2 s
        game->Step();
    }
    EXPECT_EQ(health.front(), 9);
    EXPECT_EQ(health[2], 8);   // 0.4 s
    EXPECT_EQ(health[4], 7);   // 0.8 s
    EXPECT_EQ(health[18], 0);  // 3.6 s: the tenth hit
    EXPECT_TRUE(piece.IsCleaned());
    EXPECT_EQ(Compressor::Controller().CleanParticleCounter(), 1);
    EXPECT_FALSE(piece._collider->Enabled());
    EXPECT_TRUE(piece._cleanParticle->ActiveSelf());
}

// A cleaned piece with a bonus animator keeps its collider: its animation runs while the stream
// stays on it, one more hit comes after the wait (no second report), and none after that.
TEST(CompressorCleanerFlow, ABonusPieceTakesOneMoreHitAfterItsReportAndNoneAfter) {
    SeededGame game(MiniGameTypes::CompressorCleaner, Level(LevelIDs::Ya));
    game->Step();
    auto& piece = Compressor::Piece(1);
    auto& animator = piece.gameObject().AddComponent<engine::Animator>();
    piece._bonusAnimator = engine::Ref<engine::Animator>(animator);
    piece._bonusAnimatorSpeed = 1.0f;
    for (int hit = 0; hit < 10; ++hit) {
        piece.LowerTheHealth();
        game->StepSeconds(0.41);
    }
    ASSERT_TRUE(piece.IsCleaned());
    EXPECT_TRUE(piece._collider->Enabled());
    piece.LowerTheHealth();
    EXPECT_EQ(piece.Health(), -1);
    EXPECT_EQ(animator.Speed(), 1.0f);
    for (int i = 0; i < 3; ++i) {
        game->StepSeconds(0.41);
        piece.LowerTheHealth();
    }
    EXPECT_EQ(piece.Health(), -1);
    EXPECT_EQ(Compressor::Controller().CleanParticleCounter(), 1);
    game->StepSeconds(1.0);
    EXPECT_EQ(animator.Speed(), 0.0f);
}

// Ten listed pieces: the film's target alpha is 70 % of its start after the first, and 0 from the
// eighth; the tenth starts the finish once (the picker's strip closes before the nozzle shrinks),
// a further report pays nothing again, and the mini-game ends after 0.7 s and the finish wait.
TEST(CompressorCleanerFlow, TheFilmFadesWithEachPieceAndTheLastStartsTheFinishOnce) {
    SeededGame game(MiniGameTypes::CompressorCleaner, {.order = {LevelIDs::Na, LevelIDs::Ya}, .levelIndex = 1});
    game->StepSeconds(2.5);
    auto& controller = Compressor::Controller();
    ASSERT_EQ(Compressor::Level().ParticleList().size(), 10u);
    const float start = controller.BigDirtStartAlpha();
    ASSERT_GT(start, 0.0f);
    std::vector<int> paid;
    const auto paying = Compressor::Manager().Scored.Subscribe([&paid](int amount, FeedbackType) { paid.push_back(amount); });

    std::vector<float> alpha;
    for (int k = 1; k <= 9; ++k) {
        controller.OnParticleCleaned();
        alpha.push_back(Compressor::Film().TargetColor().a);
    }
    EXPECT_NEAR(alpha[0], 0.7f * start, 1e-5f);
    EXPECT_GT(alpha[6], 0.0f);
    EXPECT_NEAR(alpha[7], 0.0f, 1e-6f);
    EXPECT_NEAR(alpha[8], 0.0f, 1e-6f);
    EXPECT_TRUE(paid.empty());
    ASSERT_TRUE(Compressor::Nozzle().IsControlled());

    engine::Transform* strip = Compressor::Manager().transform().Find(
        std::string(compressorcleaner::kCompressorCanvasName) + "/ToolSet/Column");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->gameObject().ActiveInHierarchy());
    controller.OnParticleCleaned();
    EXPECT_TRUE(controller.Finishing());
    EXPECT_EQ(paid, std::vector<int>{200});
    EXPECT_FALSE(Compressor::Nozzle().IsControlled());
    EXPECT_FALSE(strip->gameObject().ActiveInHierarchy());
    EXPECT_EQ(Compressor::Nozzle().CharacterModel->LocalScale(), engine::Vector3::one);
    controller.OnParticleCleaned();
    EXPECT_EQ(paid, std::vector<int>{200});

    game->StepSeconds(1.6);
    EXPECT_FALSE(Compressor::Manager().IsFinished());
    game->StepSeconds(0.2);
    EXPECT_TRUE(Compressor::Manager().IsFinished());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(GameDataManager::Score(), 200);
}

// A level that lists no dirt piece has nothing to clean: it is refused with an error and finishes.
TEST(CompressorCleanerFlow, ALevelWithoutPiecesIsRefusedAndFinishes) {
    SeededGame game(MiniGameTypes::CompressorCleaner, Level(LevelIDs::Ya));
    auto& controller = Compressor::Controller();
    controller._levels = {engine::Prefab("Empty", [](engine::GameObject& root) {
        root.AddComponent<compressorcleaner::CompressorCleanerLevel>();
        root.SetActive(false);
    })};
    engine::log::LogCapture log;
    controller.Init(0);
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "lists no dirt pieces"));
    EXPECT_TRUE(controller.Finishing());
}

}  // namespace
}  // namespace game::test
