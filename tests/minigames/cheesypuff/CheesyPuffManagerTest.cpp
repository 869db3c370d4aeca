#include <gtest/gtest.h>

#include <vector>

#include "core/data/GameDataManager.h"
#include "minigames/cheesypuff/CheesePuffCollectorController.h"
#include "minigames/cheesypuff/CheesePuffInputs.h"
#include "minigames/cheesypuff/CheesePuffMinigameManager.h"
#include "minigames/cheesypuff/CheeseVacuumController.h"
#include "minigames/cheesypuff/CheesyPuffScene.h"
#include "minigames/shared/suction/CheesePuffCollector.h"
#include "tests/support/minigames/SeededGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using cheesypuff::CheesePuffMinigameManager;

struct CheesyGame {
    CheesyGame() : game(MiniGameTypes::CheesyPuff, {.order = {LevelIDs::ADa, LevelIDs::Na}}) {
        game->Step(2);
        paying = manager().Scored.Subscribe([this](int amount, FeedbackType feedback) {
            EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
            paid.push_back(amount);
        });
    }
    static CheesePuffMinigameManager& manager() { return SeededGame::Current<CheesePuffMinigameManager>(); }
    static CheesePuffCollector& collector() { return *manager().CollectorObjects.Collector; }
    static cheesypuff::CheeseVacuumController& vacuum() { return *manager().VacuumObjects.Controller; }

    SeededGame game;
    std::vector<int> paid;
    engine::Subscription paying;
};

// The count reaching the number of puffs changes the phase once: the collector's input goes off
// and its mover lets go of the finger, the vacuum and its input come on and the vacuum subscribes
// at its start. A count past the total changes nothing more and pays nothing.
TEST(CheesyPuffManager, TheLastPuffChangesThePhaseOnce) {
    CheesyGame g;
    auto& manager = CheesyGame::manager();
    const int total = manager.TotalCheesePuffs();
    for (int i = 1; i < total; ++i) CheesyGame::collector().SetCollectedItem(i);
    EXPECT_FALSE(manager.InVacuumPhase());
    EXPECT_FALSE(CheesyGame::vacuum().gameObject().ActiveInHierarchy());

    CheesyGame::collector().SetCollectedItem(total);
    EXPECT_TRUE(manager.InVacuumPhase());
    EXPECT_FALSE(manager.CollectorObjects.InputManager->gameObject().ActiveSelf());
    EXPECT_TRUE(manager.CollectorObjects.Controller->IsDisposed());
    EXPECT_TRUE(manager.VacuumObjects.InputManager->gameObject().ActiveSelf());
    EXPECT_TRUE(CheesyGame::vacuum().gameObject().ActiveSelf());
    g.game->Step(1);
    EXPECT_TRUE(CheesyGame::vacuum().IsSubscribed());

    CheesyGame::collector().SetCollectedItem(total + 1);
    manager.FirstCleaningFinished();
    EXPECT_TRUE(CheesyGame::vacuum().IsSubscribed());
    EXPECT_TRUE(g.paid.empty());
}

// The vacuum's first press switches its painting tool on, and it stays on after the release.
TEST(CheesyPuffManager, TheVacuumsPaintObjectStaysOnAfterTheRelease) {
    CheesyGame g;
    auto& manager = CheesyGame::manager();
    manager.FirstCleaningFinished();
    g.game->StepSeconds(0.6);
    engine::GameObject& paint = *CheesyGame::vacuum().PaintObject();
    EXPECT_FALSE(paint.ActiveSelf());
    g.game->Input().Press(0, {270.0f, 300.0f});
    g.game->Step(3);
    EXPECT_TRUE(paint.ActiveSelf());
    EXPECT_TRUE(CheesyGame::vacuum().IsContinuousPlaying());
    g.game->Input().Release(0);
    g.game->Step(3);
    EXPECT_FALSE(CheesyGame::vacuum().IsContinuousPlaying());
    EXPECT_TRUE(paint.ActiveSelf());
}

// A finish asked for twice (the scene's watch and a second scene event) pays 180 once, lets go of
// the vacuum, and finishes the mini-game 0.75 s after the first call.
TEST(CheesyPuffManager, AFinishCalledTwicePaysOnceAndEndsThreeQuartersOfASecondLater) {
    CheesyGame g;
    auto& manager = CheesyGame::manager();
    manager.FirstCleaningFinished();
    g.game->Step(2);
    manager.FinishGame();
    g.game->StepSeconds(0.3);
    manager.FinishGame();
    EXPECT_EQ(g.paid, std::vector<int>{CheesePuffMinigameManager::kFinishScore});
    EXPECT_TRUE(CheesyGame::vacuum().IsDisposed());
    g.game->StepSeconds(0.4);
    EXPECT_FALSE(manager.IsFinished());
    g.game->StepSeconds(0.1);
    EXPECT_TRUE(manager.IsFinished());
    ASSERT_TRUE(g.game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(GameDataManager::Score(), CheesePuffMinigameManager::kFinishScore);
}

}  // namespace
}  // namespace game::test
