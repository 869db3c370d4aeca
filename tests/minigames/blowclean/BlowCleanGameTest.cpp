// The dust-blowing mini-game in the game test world: the template's dust and tools as the level
// starts, the walls taking a clump before any press while the magnet takes none, the first press
// starting the magnet, and the finish at the 26th of 30 clumps (the finish burst, the blower no
// longer following, 50 paid once, the level ending 2 s later).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/blowclean/BlowCleanMiniGameManager.h"
#include "minigames/blowclean/BlowCleanScene.h"
#include "minigames/blowclean/BlowCleanTools.h"
#include "minigames/blowclean/Dust.h"
#include "minigames/blowclean/DustBlowerMagnet.h"
#include "minigames/blowclean/DustBlowerMover.h"
#include "tests/support/minigames/Payments.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {
namespace {

using blowclean::BlowCleanMiniGameManager;
using blowclean::Dust;

struct BlowGame {
    BlowGame() : game(MiniGameTypes::BlowClean, {.order = {LevelIDs::Ka, LevelIDs::Na}}) { game->Step(3); }
    BlowCleanMiniGameManager& Manager() { return SeededGame::Current<BlowCleanMiniGameManager>(); }
    Dust& Piece(int i) { return *Manager().Dusts()[static_cast<std::size_t>(i)]; }
    SeededGame game;
};

TEST(BlowCleanGame, TheWallsTakeAClumpAtAnyTimeButTheMagnetWaitsForTheFirstPress) {
    BlowGame blow;
    auto& manager = blow.Manager();
    ASSERT_EQ(manager.Dusts().size(), static_cast<std::size_t>(blowclean::kDustCount));
    blow.game->StepSeconds(1.0);  // the clumps settle
    for (const auto& dust : manager.Dusts()) EXPECT_FALSE(dust->IsDisappearing());

    // A clump put in the air before the nozzle stays while no finger has been down.
    Dust& under = blow.Piece(0);
    const engine::Vector3 air =
        manager.Magnet->transform().Position() + engine::Vector3(0, 0, blowclean::kMagnetReach);
    under.Rigidbody()->SetPosition({air.x, 0.07f, air.z});
    // A clump sent sliding into the left board disappears.
    Dust& slider = blow.Piece(1);
    slider.Rigidbody()->SetPosition({-blowclean::kFloorHalfWidth + 0.4f, 0.07f, 1.0f});
    slider.Rigidbody()->SetVelocity({-3.0f, 0, 0});
    blow.game->StepSeconds(0.5);
    EXPECT_TRUE(slider.IsDisappearing());
    EXPECT_FALSE(under.IsDisappearing());
    EXPECT_FALSE(manager.Magnet->IsEnabled());
    EXPECT_EQ(manager.DisappearedDustCount(), 1);

    blow.game->Input().Press(0, {200, 200});
    blow.game->Step(4);
    EXPECT_TRUE(manager.Magnet->IsEnabled());
    EXPECT_TRUE(under.IsDisappearing());
    EXPECT_GE(manager.DisappearedDustCount(), 2);
    // Blown ahead of the nozzle: it skids away over the floor while it shrinks, and stays inside
    // the boards.
    const engine::Vector3 start = under.transform().Position();
    float travelled = 0.0f;
    for (int frame = 0; frame < 45; ++frame) {  // within its 1 s shrink
        blow.game->Step();
        const engine::Vector3 p = under.transform().Position();
        travelled = std::max(travelled, p.z - start.z);
        EXPECT_LT(std::fabs(p.x), blowclean::kFloorHalfWidth);
        EXPECT_GT(p.y, -0.05f) << "never through the floor";
    }
    EXPECT_GT(travelled, 0.3f);
}

TEST(BlowCleanGame, The26thOf30ClumpsFinishesTheLevelPayingOnceAndItEndsTwoSecondsLater) {
    BlowGame blow;
    auto& manager = blow.Manager();
    Payments payments(manager);
    const engine::Ref<engine::GameObject> sparkle(
        manager.FinishAnimator->transform().Find("Sparkle")->gameObject());
    for (int i = 0; i < 25; ++i) blow.Piece(i).Disappear();
    blow.game->Step();
    EXPECT_FALSE(manager.IsGameFinished());
    EXPECT_FALSE(sparkle->ActiveSelf());

    blow.Piece(25).Disappear();
    EXPECT_TRUE(manager.IsGameFinished()) << "the 26th counts as it starts to shrink";
    EXPECT_EQ(payments.Paid(), std::vector<int>{BlowCleanMiniGameManager::kFinishScore});
    EXPECT_FALSE(manager.Mover->IsSubscribed()) << "the blower no longer follows the finger";
    blow.Piece(26).Disappear();
    blow.game->Step(2);
    EXPECT_TRUE(sparkle->ActiveInHierarchy());
    EXPECT_EQ(payments.Paid().size(), 1u) << "a later piece pays nothing more";

    blow.game->StepSeconds(1.9);
    EXPECT_FALSE(manager.IsFinished());
    blow.game->StepSeconds(0.2);
    EXPECT_TRUE(manager.IsFinished());
    ASSERT_TRUE(blow.game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(GameDataManager::Score(), BlowCleanMiniGameManager::kFinishScore);
}

}  // namespace
}  // namespace game::test
