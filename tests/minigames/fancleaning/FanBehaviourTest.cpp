#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "tests/minigames/fancleaning/FanRig.h"

namespace game::fancleaning::test {
namespace {

constexpr float kStep = 0.02f;  // the fixed step

// With a top speed of 20 the clouds leave strictly above 5, 8 and 12 (ratios 0.25, 0.4, 0.6).
TEST(FanClouds, ACloudLeavesOnlyOnceTheRatioIsAboveItsSize) {
    struct Case {
        std::size_t cloud;
        float ratio;
        bool leaves;
    };
    const Case cases[] = {{0, 0.25f, false}, {0, 0.2501f, true}, {1, 0.4f, false},
                          {1, 0.4001f, true}, {2, 0.6f, false},  {2, 0.6001f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cloud " << c.cloud << " ratio " << c.ratio);
        FanRig rig;
        rig.Cloud(c.cloud).Clean(c.ratio);
        EXPECT_EQ(rig.Cloud(c.cloud).IsMoving(), c.leaves);
    }
}

TEST(FanClouds, TheDriftRangeShrinksWithTheSizeAndTheDriftStaysInIt) {
    FanRig rig;
    const float expected[] = {0.6f, 0.375f, 0.25f};
    for (std::size_t i = 0; i < 3; ++i) {
        FC_SmellParticleBehaviour& cloud = rig.Cloud(i);
        EXPECT_FLOAT_EQ(cloud.IdleTravelRange(), expected[i]);
        const engine::Vector3 target = cloud.IdleTargetPos();
        for (float axis : {target.x, target.y, target.z}) EXPECT_LE(std::abs(axis), expected[i]);
    }
    rig.world.StepSeconds(3.0);
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Vector3 local = rig.Cloud(i).Object()->transform().LocalPosition();
        EXPECT_LE(local.Magnitude(), expected[i] * std::sqrt(3.0f) + 1e-4f);
    }
}

// A held finger spins the fan up by the acceleration per second, about world up; lifting it lets
// the fan coast down to a full stop.
TEST(FanMotor, HoldingSpinsUpAndReleasingCoastsDownToRest) {
    FanRig rig;
    FC_FanBehaviour& fan = rig.Fan();
    EXPECT_TRUE(fan.IsFullyStopped());
    rig.fingers.Press(0, FanRig::Centre());
    rig.world.Step(2);
    ASSERT_TRUE(fan.IsRotating());
    const float before = fan.CurrentSpeed();
    rig.world.StepSeconds(1.0);
    EXPECT_NEAR(fan.CurrentSpeed() - before, 6.0f, 6.0f * kStep * 2);
    const engine::Vector3 spin = rig.game->GamePlay()->Fan()->gameObject().GetComponent<engine::Rigidbody>()->AngularVelocity();
    EXPECT_NEAR(spin.y, fan.CurrentSpeed(), 0.5f);
    EXPECT_NEAR(spin.x, 0.0f, 1e-3f);

    rig.world.StepSeconds(10.0);
    EXPECT_FLOAT_EQ(fan.CurrentSpeed(), 20.0f);  // clamped at the top speed

    rig.fingers.Release(0);
    rig.world.Step(2);
    EXPECT_FALSE(fan.IsRotating());
    rig.world.StepSeconds(2.0);
    EXPECT_NEAR(fan.CurrentSpeed(), 12.0f, 0.2f);  // 4 per second down
    rig.world.StepSeconds(4.0);
    EXPECT_TRUE(fan.IsFullyStopped());
    EXPECT_EQ(fan.CurrentSpeed(), 0.0f);

    // Every step while it turned sent a transient haptic, sharpness = the speed ratio.
    ASSERT_GT(rig.haptics->Count(engine::HapticCall::Kind::Transient), 0u);
    for (const engine::HapticCall& call : rig.haptics->Calls())
        if (call.kind == engine::HapticCall::Kind::Transient) {
            EXPECT_FLOAT_EQ(call.intensity, 0.4f);
            EXPECT_GE(call.sharpness, 0.0f);
            EXPECT_LE(call.sharpness, 1.0f);
        }
}

TEST(FanMotor, LiftingOneOfTwoFingersKeepsTheFanSpinningUp) {
    FanRig rig;
    rig.fingers.Press(0, FanRig::Centre());
    rig.fingers.Press(1, FanRig::Centre() + engine::Vector2(80.0f, 0.0f));
    rig.world.Step(3);
    rig.fingers.Release(0);
    rig.world.Step(2);
    const float speed = rig.Fan().CurrentSpeed();
    rig.world.StepSeconds(0.5);
    EXPECT_TRUE(rig.Fan().IsRotating());
    EXPECT_GT(rig.Fan().CurrentSpeed(), speed);
    rig.fingers.Release(1);
    rig.world.Step(2);
    EXPECT_FALSE(rig.Fan().IsRotating());
}

// A short hold blows the small cloud out; it keeps going after the fan slows down, and the
// bigger ones stay.
TEST(FanMotor, ACloudThatStartedLeavingLeavesEvenWhenTheFanSlowsDown) {
    FanRig rig;
    rig.fingers.Press(0, FanRig::Centre());
    for (int i = 0; i < 300 && !rig.Cloud(0).IsMoving(); ++i) rig.world.Step();
    ASSERT_TRUE(rig.Cloud(0).IsMoving());
    EXPECT_FALSE(rig.Cloud(1).IsMoving());
    rig.fingers.Release(0);
    rig.world.StepSeconds(3.0);
    EXPECT_TRUE(rig.Fan().IsFullyStopped());
    const engine::Vector3 at = rig.Cloud(0).Object()->transform().Position();
    EXPECT_LT((at - rig.Cloud(0).OutsideTransform()->Position()).Magnitude(), 1e-3f);
    EXPECT_FALSE(rig.Cloud(1).IsMoving());
    EXPECT_FALSE(rig.Cloud(2).IsMoving());
    EXPECT_EQ(rig.scores, 0);
}

}  // namespace
}  // namespace game::fancleaning::test
