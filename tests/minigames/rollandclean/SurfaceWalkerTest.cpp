#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "tests/minigames/rollandclean/RollGame.h"

namespace game::test {
namespace {

using SurfaceWalker::PlayerMovement;
using State = PlayerMovement::WorldState;

// The thumb on the joystick's area, pushed straight up: the roller heads away from the camera
// (world +z), its cylinder spins with its speed; let go, it brakes over several steps instead of
// stopping at once.
TEST(SurfaceWalker, TheJoystickDrivesTheRollerAndLettingGoBrakesIt) {
    SeededGame game(MiniGameTypes::RollAndClean, {.order = {LevelIDs::Cb, LevelIDs::Ca}});
    game->Step(2);
    const engine::Vector3 start = Roll::Body().Position();
    game->Input().Press(0, {270.0f, 170.0f});
    game->Step();
    game->Input().Move(0, {270.0f, 280.0f});
    game->StepSeconds(1.0);
    const engine::Vector3 moved = Roll::Body().Position();
    EXPECT_GT(moved.z - start.z, 1.5f);
    EXPECT_LT(std::fabs(moved.x - start.x), 0.3f);
    EXPECT_EQ(Roll::Movement().States, State::Grounded);

    // The cylinder turns by multiplier x speed x step about its own axis each physics step.
    engine::Transform& cylinder = *Roll::Level().RollerController()->_cylinderTransform;
    const engine::Quaternion before = cylinder.LocalRotation();
    game->Step();
    EXPECT_GT(engine::Quaternion::Angle(before, cylinder.LocalRotation()), 0.5f);

    const float cruising = Roll::Body().Velocity().Magnitude();
    EXPECT_GT(cruising, 2.0f);
    game->Input().Release(0);
    game->Step(2);
    const float braking = Roll::Body().Velocity().Magnitude();
    EXPECT_GT(braking, 0.5f * cruising);
    EXPECT_LT(braking, cruising);
    game->StepSeconds(2.0);
    EXPECT_LT(Roll::Body().Velocity().Magnitude(), 0.3f);
}

// Lifted above the floor, the roller is in the air after one step; gravity builds from 5 toward
// its full amount along the ground normal until it lands, which resets it to 5.
TEST(SurfaceWalker, OffTheGroundGravityBuildsUntilItLandsAndResets) {
    SeededGame game(MiniGameTypes::RollAndClean, {.order = {LevelIDs::Ca, LevelIDs::Cb}});
    game->Step(2);
    PlayerMovement& movement = Roll::Movement();
    ASSERT_EQ(movement.States, State::Grounded);
    engine::Vector3 high = Roll::Body().Position();
    high.y += 3.0f;
    Roll::Body().SetPosition(high);
    movement.transform().SetPosition(high);
    engine::Physics::SyncTransforms();
    game->Step(3);
    EXPECT_EQ(movement.States, State::InAir);
    game->Step(10);
    EXPECT_GT(movement.ActGravAmt, PlayerMovement::kGroundedGravity);
    EXPECT_LE(movement.ActGravAmt, movement.GravityAmt);
    EXPECT_TRUE(game->RunUntil([&] { return movement.States == State::Grounded; }, 3.0));
    EXPECT_EQ(movement.ActGravAmt, PlayerMovement::kGroundedGravity);
}

// On the stage level's ramp the three ground rays see the slope: the floor normal leans back
// toward the camera and the roller's ground direction and up follow it.
TEST(SurfaceWalker, OnARampTheGroundNormalLeansWithTheSlope) {
    SeededGame game(MiniGameTypes::RollAndClean, {.order = {LevelIDs::Cc, LevelIDs::Ca}});
    game->Step(2);
    PlayerMovement& movement = Roll::Movement();
    const engine::Vector3 flat = movement.FloorAngleCheck();
    EXPECT_NEAR(flat.y, 1.0f, 1e-4f);

    engine::Vector3 onRamp{0.0f, 0.68f, 3.2f};
    Roll::Body().SetPosition(onRamp);
    movement.transform().SetPosition(onRamp);
    engine::Physics::SyncTransforms();
    game->StepSeconds(0.5);
    const engine::Vector3 slope = movement.FloorAngleCheck();
    const float rampAngle = std::atan2(0.5f, 2.4f);
    EXPECT_LT(slope.z, -0.5f * std::sin(rampAngle));
    EXPECT_GT(slope.y, 0.9f);
    EXPECT_LT(movement.GroundDir.z, 0.0f);
    EXPECT_LT(movement.transform().Up().z, 0.0f);
    EXPECT_EQ(movement.States, State::Grounded);
}

}  // namespace
}  // namespace game::test
