#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/deepcleaning/DeepCleaningLevels.h"
#include "minigames/deepcleaning/DeepCleaningMinigameManager.h"
#include "tests/support/minigames/SeededGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using deepcleaning::DeepCleaningMinigameManager;
using deepcleaning::VacuumController;

struct DeepGame {
    explicit DeepGame(LevelIDs id = LevelIDs::Aa)
        : game(MiniGameTypes::DeepCleaning, {.order = {id, LevelIDs::Na}}) {
        game->Step(2);
        paying = manager().Scored.Subscribe([this](int amount, FeedbackType feedback) {
            EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
            paid.push_back(amount);
        });
    }
    static DeepCleaningMinigameManager& manager() {
        return SeededGame::Current<DeepCleaningMinigameManager>();
    }
    static HoseController& hose() { return *manager().Hose(); }
    static VacuumController& vacuum() { return *manager().Vacuum(); }
    static const deepcleaning::Levels& level() { return manager().CurrentLevel(); }
    // Straight to the vacuum stage.
    void SwitchStages() {
        hose().JobDone.Raise();
        game->StepSeconds(DeepCleaningMinigameManager::kSwitchDelaySeconds + 0.05);
    }

    SeededGame game;
    std::vector<int> paid;
    engine::Subscription paying;
};

// Each variant plays its own seat, the index past the last one wrapping to the first: the colour
// counter watches that seat's fabric for its clean colour, the level's camera and canvas are the
// mini-game's, and the level starts in the hose stage with the fabric far from clean.
TEST(DeepCleaningManager, EachVariantPlaysItsSeatStartingInTheHoseStage) {
    struct Case {
        LevelIDs id;
        int fabric;
    };
    for (const Case c :
         {Case{LevelIDs::Aa, 0}, Case{LevelIDs::Ab, 1}, Case{LevelIDs::Ac, 2}, Case{LevelIDs::Ad, 0}}) {
        SCOPED_TRACE(std::string(ToString(c.id)));
        DeepGame g(c.id);
        auto& manager = DeepGame::manager();
        const deepcleaning::Levels& level = DeepGame::level();
        ASSERT_NE(level.PaintableTexture.Get(), nullptr);
        EXPECT_EQ(manager.ColorCounter->Target(), level.PaintableTexture.Get());
        EXPECT_EQ(DeepGame::vacuum().ColorCounter(), manager.ColorCounter);
        EXPECT_EQ(manager.ColorCounter->Colors()[static_cast<std::size_t>(DeepGame::vacuum().Color)],
                  engine::Color32(deepcleaning::FabricColors()[static_cast<std::size_t>(c.fabric)]));
        EXPECT_EQ(manager.MiniGameCamera(), level.Camera);
        EXPECT_EQ(manager.MiniGameCanvas(), level.Canvas);
        EXPECT_TRUE(level._hoseInput->ActiveInHierarchy());
        EXPECT_FALSE(level._vacuumInput->ActiveInHierarchy());
        EXPECT_FALSE(DeepGame::vacuum().gameObject().ActiveInHierarchy());
        EXPECT_TRUE(manager.ColorCounter->IsCounted());
        EXPECT_LT(DeepGame::vacuum().CleanCount(), VacuumController::kCleanThreshold / 3);
    }
}

// A finger still on the d-pad when the stages switch: the hose stops spraying (its d-pad is
// switched off, so no release comes). Every JobDone schedules the switch again 2 s later: a hit
// sprayed during the wait repeats it, and the objects end as after the first.
TEST(DeepCleaningManager, TheSwitchComesTwoSecondsAfterEachJobDoneAndStopsTheSpray) {
    DeepGame g;
    auto& manager = DeepGame::manager();
    auto* jet = DeepGame::hose().gameObject().GetComponent<engine::BoxCollider>();
    g.game->Input().Press(0, {270.0f, 330.0f});
    g.game->Step(2);
    ASSERT_TRUE(jet->Enabled());

    DeepGame::hose().JobDone.Raise();
    g.game->StepSeconds(0.5);
    DeepGame::hose().JobDone.Raise();
    g.game->StepSeconds(1.45);
    EXPECT_EQ(manager.StageSwitches(), 0);
    g.game->StepSeconds(0.1);
    EXPECT_EQ(manager.StageSwitches(), 1);
    EXPECT_TRUE(DeepGame::hose().IsPutAway());
    EXPECT_FALSE(jet->Enabled());
    EXPECT_TRUE(DeepGame::vacuum().gameObject().ActiveInHierarchy());
    EXPECT_FALSE(DeepGame::level()._hoseInput->ActiveSelf());
    EXPECT_TRUE(DeepGame::level()._vacuumInput->ActiveSelf());
    g.game->Step(1);
    EXPECT_TRUE(DeepGame::vacuum().IsSubscribed());

    g.game->StepSeconds(0.5);
    EXPECT_EQ(manager.StageSwitches(), 2);
    // The put-away animation has lifted the gun out of the picture.
    g.game->StepSeconds(0.3);
    const engine::Vector3 gun = DeepGame::hose().transform().Find("Gun/Model")->Position();
    const engine::Vector3 seen = manager.MiniGameCamera()->WorldToViewportPoint(gun);
    EXPECT_TRUE(seen.x < 0.0f || seen.x > 1.0f || seen.y < 0.0f || seen.y > 1.0f);
    EXPECT_FALSE(jet->Enabled());
    EXPECT_TRUE(DeepGame::vacuum().gameObject().ActiveInHierarchy());
    EXPECT_FALSE(DeepGame::level()._hoseInput->ActiveSelf());
    EXPECT_TRUE(DeepGame::level()._vacuumInput->ActiveSelf());
    EXPECT_TRUE(g.paid.empty());
}

// A clean count of exactly the threshold ends nothing; one more asks for the finish on the next
// frame, once however long it stays above: 1 s later 100 once, the effect, the clean material and
// the vacuum let go (it no longer follows the finger but settles on its last target); the
// mini-game finishes 1.5 s after the finish was asked for.
TEST(DeepCleaningManager, ACountAboveTheThresholdFinishesOnceOneFrameLater) {
    DeepGame g;
    auto& manager = DeepGame::manager();
    g.SwitchStages();
    VacuumController& vacuum = DeepGame::vacuum();
    g.game->Input().Press(0, {270.0f, 330.0f});
    g.game->Step(2);
    EXPECT_TRUE(vacuum.PaintObject()->ActiveSelf());

    manager.ColorCounter->SetFixedSolidCount(vacuum.Color, VacuumController::kCleanThreshold);
    g.game->StepSeconds(1.0);
    EXPECT_FALSE(vacuum.IsVacuumFinished());
    manager.ColorCounter->SetFixedSolidCount(vacuum.Color, VacuumController::kCleanThreshold + 1);
    g.game->Step(1);
    EXPECT_TRUE(vacuum.IsVacuumFinished());
    EXPECT_TRUE(vacuum.IsGameFinishPending());
    g.game->Step(1);
    EXPECT_FALSE(vacuum.IsGameFinishPending());

    g.game->StepSeconds(0.9);
    EXPECT_TRUE(g.paid.empty());
    EXPECT_FALSE(vacuum.IsDisposed());
    g.game->StepSeconds(0.15);
    EXPECT_EQ(g.paid, std::vector<int>{DeepCleaningMinigameManager::kFinishScore});
    EXPECT_TRUE(DeepGame::level().FinishParticle->ActiveSelf());
    EXPECT_EQ(DeepGame::level().PaintableMeshRenderer->SharedMaterial(), DeepGame::level().CleanedMaterial);
    EXPECT_TRUE(vacuum.IsDisposed());
    const engine::Vector3 target = vacuum.Target()->Position();
    g.game->Input().Move(0, {330.0f, 380.0f});
    g.game->Step(12);
    EXPECT_EQ(vacuum.Target()->Position(), target);
    EXPECT_LT((vacuum.CharacterModel->transform().Position() - target).Magnitude(), 0.01f);
    EXPECT_FALSE(manager.IsFinished());
    g.game->StepSeconds(0.3);
    EXPECT_TRUE(manager.IsFinished());
    ASSERT_TRUE(g.game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(g.paid.size(), 1u);
    EXPECT_EQ(GameDataManager::Score(), DeepCleaningMinigameManager::kFinishScore);
}

// A finish asked for twice (the vacuum and a scene event) schedules its steps once.
TEST(DeepCleaningManager, AFinishCalledTwicePaysOnce) {
    DeepGame g;
    auto& manager = DeepGame::manager();
    g.SwitchStages();
    manager.FinishGame();
    g.game->StepSeconds(0.3);
    manager.FinishGame();
    g.game->StepSeconds(1.4);
    EXPECT_TRUE(manager.IsFinished());
    ASSERT_TRUE(g.game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(g.paid, std::vector<int>{DeepCleaningMinigameManager::kFinishScore});
    EXPECT_EQ(GameDataManager::Score(), DeepCleaningMinigameManager::kFinishScore);
}

}  // namespace
}  // namespace game::test
