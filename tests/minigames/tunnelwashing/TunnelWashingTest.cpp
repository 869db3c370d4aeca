// The car-wash tunnel. In the whole game through the input and event systems: the car rides
// through while the player keeps the brush on its outline, the ride's end bumps the car, the level
// pays 140 once, writes "GD_LevelComplete" and the next level loads. And its parts on their own: the
// conveyor's script by position (also from a start past the first mark), the camera's follow rules
// and a camera without a target, a second finish request paying nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "minigames/tunnelwashing/CameraFollow.h"
#include "minigames/tunnelwashing/CarShine.h"
#include "minigames/tunnelwashing/ProcessLine.h"
#include "minigames/tunnelwashing/TunnelWashingJoystickController.h"
#include "minigames/tunnelwashing/TunnelWashingMinigameManager.h"
#include "minigames/shared/motion/AxisMapping.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/SeededGame.h"
#include "tests/support/minigames/TunnelWashingPlayer.h"

namespace game::test {
namespace {

using namespace tunnelwashing;

// The scripted player drives the ride up to the start of the finish, then the same player object
// is handed to PlayUntilLevelEnd, so its FramesOnCar count covers both stretches.
TEST(TunnelWashingEndToEnd, TheCarRidesThroughUnderTheBrushAndTheLevelPaysOnce) {
    SeededGame game(MiniGameTypes::TunnelWashing, {.order = {LevelIDs::Wa, LevelIDs::Ga}});
    game->Step(2);
    ASSERT_EQ(GameTestWorld::CurrentMiniGame()->GameType(), MiniGameTypes::TunnelWashing);
    TunnelWashingPlayer player;
    auto& manager = SeededGame::Current<TunnelWashingMinigameManager>();
    const auto* car = manager.gameObject().GetComponentInChildren<CarShine>();
    ASSERT_NE(car, nullptr);
    // The player puts its touch in before the step, so that frame already sees it. The cap of 1800
    // frames keeps a ride that never finishes from hanging the test.
    for (int frame = 0; frame < 60 * 30 && !manager.FinishBegun(); ++frame) {
        player.BeforeFrame(game->Input());
        game->Step();
    }
    // The loop also ends at its frame cap; this assert tells a real finish from a timeout.
    ASSERT_TRUE(manager.FinishBegun());
    EXPECT_GT(car->Cleanliness(), 0.3f) << "the brush scrubbed the car";
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 10.0));
    EXPECT_GT(player.FramesOnCar(), 30);
    // One more second of play gives a second payment time to show up: paid twice, the score would
    // be 280.
    game->StepSeconds(1.0);
    EXPECT_EQ(GameDataManager::Score(), 140);
    const auto complete = game->AnalyticsEvents("GD_LevelComplete");
    // Must stay an ASSERT, since the next line indexes the first event.
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["parameters"]["LevelTag"], "Wa");
    ASSERT_TRUE(game->RunUntilLevelStarted(1));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Ga);
}

TEST(TunnelWashingConveyor, TheRideFollowsThePosition) {
    struct Case {
        float startX;
        float minZAfterFirst;  // lowest height just past -1.9
    };
    for (const Case c : {Case{0.0f, 1.2f}, Case{-2.0f, 1.2f}}) {
        SCOPED_TRACE(c.startX);
        engine::test::TestWorld world;
        auto& brush = engine::GameObject::Create("Brush");
        brush.transform().SetPosition({-1.5f, 2.0f, 0.0f});
        auto& controller = engine::GameObject::Create("Rig").AddComponent<TunnelWashingJoystickController>();
        controller.SetBrush(brush.transform());
        controller.MaxZ = 2.2f;
        // A starting limit that differs from both 1.0 and 1.2, so either value read later must
        // have been set during the ride.
        controller.MinZ = 0.6f;
        auto& line = engine::GameObject::Create("Line").AddComponent<ProcessLine>();
        line.transform().SetPosition({c.startX, 0.0f, 0.0f});
        line.SetController(controller);
        line.Speed = 1.0f;
        line.Moving = true;
        world.Step();
        std::vector<float> seenMinZ;
        for (int frame = 0; frame < 600 && line.Moving; ++frame) {
            world.Step();
            const float x = line.transform().Position().x;
            // Position and limit are read after the same step, so the first entry shows that MinZ
            // has already changed in the frame that reaches -1.2.
            if (x <= -1.2f && x > -1.9f) seenMinZ.push_back(controller.MinZ);
            if (x <= -1.9f && x > -1.95f) {
                EXPECT_FLOAT_EQ(controller.MinZ, c.minZAfterFirst);
            }
        }
        if (c.startX == 0.0f) {
            ASSERT_FALSE(seenMinZ.empty());
            EXPECT_FLOAT_EQ(seenMinZ.front(), 1.0f);
        } else {
            EXPECT_TRUE(seenMinZ.empty()) << "a start past -1.9 skips the first mark";
        }
        EXPECT_LE(line.transform().Position().x, -4.7f);
        EXPECT_FLOAT_EQ(controller.MinZ, 1.0f) << "back to 1 from -3.1";
        EXPECT_FLOAT_EQ(line.Speed, 1.0f);
        EXPECT_TRUE(line.GameFinished());
        EXPECT_TRUE(controller.Disposed());
        // The expected height comes from the starting limits 2.2 and 0.6, although MinZ is 1.0 by
        // now: the marks that move the limit leave the reference height alone.
        EXPECT_FLOAT_EQ(controller.TargetMovementPosition().y, ReferenceHeight(2.2f, 0.6f))
            << "each mark sends the brush back to the reference height";
    }
}

TEST(TunnelWashingCamera, FollowRulesAndAMissingTarget) {
    const engine::Vector3 from{0, 0, 0}, goal{10, 0, 0};
    // Rigid ignores time and speed: scaled by 0.016 * 5 = 0.08 the camera would only reach x =
    // 0.8.
    EXPECT_EQ(CameraFollow::Follow(FollowType::Rigid, from, goal, 0.016f, 5.0f), goal);
    // The share covered is time times speed, 0.1 * 5 = 0.5, so half of the 10 units.
    EXPECT_NEAR(CameraFollow::Follow(FollowType::Lerp, from, goal, 0.1f, 5.0f).x, 5.0f, 1e-4f);
    EXPECT_EQ(CameraFollow::Follow(FollowType::Lerp, from, goal, 1.0f, 5.0f), goal) << "the step is at most 1";

    engine::test::TestWorld world;
    // Capturing starts before the camera exists, so an error logged at any point of its life is
    // counted.
    engine::log::LogCapture logs;
    auto& follow = engine::GameObject::Create("Camera").AddComponent<CameraFollow>();
    follow.FollowMethod = 7;  // any other value is Rigid
    follow.transform().SetPosition({1, 2, 3});
    world.Step(5);
    EXPECT_EQ(follow.transform().Position(), engine::Vector3(1, 2, 3)) << "nothing to follow: it stays";
    int errors = 0;
    // Each matching entry adds 1. After five frames a total of 1 means the missing target is
    // reported once, not per frame.
    for (const auto& entry : logs.Entries()) errors += entry.text.find("TargetToFollow is null") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST(TunnelWashingManager, ASecondFinishRequestPaysNothing) {
    SeededGame game(MiniGameTypes::TunnelWashing, {.order = {LevelIDs::Wa}});
    game->Step(2);
    auto& manager = SeededGame::Current<TunnelWashingMinigameManager>();
    // Both requests come before the next step, so the second must be refused by state the first
    // call sets immediately, not by anything a later frame does.
    manager.FinishGame();
    manager.FinishGame();
    game->StepSeconds(0.8);
    EXPECT_EQ(GameTestWorld::Session().Score(), 140);
}

}  // namespace
}  // namespace game::test
