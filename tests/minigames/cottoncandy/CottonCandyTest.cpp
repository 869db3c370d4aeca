/*
 * Checks how two components turn a growing number into particle settings. CottonCandy advances its
 * own time each frame while processing, and CottonCandyMachine takes the number from a slider and
 * writes it to two particle systems. Both are driven by stepping a test world, after which the
 * emission, shape, trail and main settings are read back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "minigames/cottoncandy/CottonCandy.h"
#include "minigames/cottoncandy/CottonCandyMachine.h"
#include "tests/support/TestWorld.h"

namespace game::cottoncandy {
namespace {

struct CandyRig {
    explicit CandyRig(bool processing, float coefficient = 2.0f) {
        engine::GameObject& go = engine::GameObject::Create("Cloud");
        // The object stays inactive until its fields are filled in, so the candy first becomes
        // active with its coefficients, shape type and processing flag already set.
        go.SetActive(false);
        system = &go.AddComponent<engine::ParticleSystem>();
        // A starting rate the test without processing can recognise: it must still read 3 after
        // three seconds.
        system->Emission().rateOverTime = 3.0f;
        candy = &go.AddComponent<CottonCandy>();
        candy->_multiplierCoefficients = {coefficient, coefficient, coefficient, coefficient};
        candy->ShapeType = engine::ParticleSystemShapeType::Box;
        candy->Processing = processing;
        go.SetActive(true);
    }
    // Declared first, so the world exists before the constructor body creates objects in it. The
    // two pointers below are plain views and own nothing.
    engine::test::TestWorld world;
    engine::ParticleSystem* system = nullptr;
    CottonCandy* candy = nullptr;
};

TEST(CottonCandy, WithoutProcessingNothingGrows) {
    CandyRig rig(false);
    // Checked before any step: the shape type is applied on activation, even with processing off.
    EXPECT_EQ(rig.system->Shape().shapeType, engine::ParticleSystemShapeType::Box);
    rig.world.StepSeconds(3.0);
    EXPECT_EQ(rig.candy->Time(), 0.0f);
    EXPECT_EQ(rig.system->Emission().rateOverTime.Constant(), 3.0f);
}

// Capacity 100, speed 1: t grows by 10 per second; the frame that starts at t >= 100 still writes
// its settings (slightly above 100) except the simulation speed, and later frames change nothing.
TEST(CottonCandy, GrowthWritesItsTermsAndStopsInTheFirstFrameStartingAtCapacity) {
    CandyRig rig(true);
    rig.world.Step(60);
    // The terms are compared with the time read back rather than with an exact 10, so rounding
    // over 60 frames does not matter. At t = 10 they come to scale.x 0.1, scale.z 0.55, lifetime
    // 0.08, width 0.45 and speed 1.15.
    const float t = rig.candy->Time();
    EXPECT_NEAR(t, 10.0f, 0.01f);
    EXPECT_FLOAT_EQ(rig.system->Emission().rateOverTime.Constant(), t);
    EXPECT_FLOAT_EQ(rig.system->Shape().scale.x, t / 100.0f);
    EXPECT_FLOAT_EQ(rig.system->Shape().scale.z, 0.5f + t / 200.0f);
    EXPECT_FLOAT_EQ(rig.system->Trails().lifetime.Constant(), 0.03f + t / 200.0f);
    EXPECT_FLOAT_EQ(rig.system->Trails().widthOverTrail.Constant(), 0.4f + t / 200.0f);
    EXPECT_FLOAT_EQ(rig.system->Main().simulationSpeed, 1.2f - t / 200.0f);

    while (rig.candy->Time() < 100.0f) rig.world.Step();
    EXPECT_FALSE(rig.candy->ProcessFinished());
    const float speedBefore = rig.system->Main().simulationSpeed;
    rig.world.Step();
    EXPECT_TRUE(rig.candy->ProcessFinished());
    const float last = rig.candy->Time();
    EXPECT_GT(last, 100.0f);
    // A frame adds about 0.167. The crossing frame ends below about 100.17 and the closing one
    // below about 100.34, which leaves a little room under 100.4.
    EXPECT_LT(last, 100.4f);
    EXPECT_FLOAT_EQ(rig.system->Emission().rateOverTime.Constant(), last);
    EXPECT_FLOAT_EQ(rig.system->Main().simulationSpeed, speedBefore);
    rig.world.Step(30);
    EXPECT_EQ(rig.candy->Time(), last);
}

TEST(CottonCandy, AZeroCoefficientLeavesItsTermAtTheBase) {
    CandyRig rig(true, 0.0f);
    rig.world.Step(30);
    EXPECT_FLOAT_EQ(rig.system->Shape().scale.z, 0.5f);
    EXPECT_FLOAT_EQ(rig.system->Main().simulationSpeed, 1.2f);
    // Coefficient 2 goes with t / 200 in the test above, so a plain division would have 0 below
    // the line here; a finite lifetime shows that this case is handled.
    EXPECT_TRUE(std::isfinite(rig.system->Trails().lifetime.Constant()));
}

// Slider 0 and 1000 (its maximum): the settings of both clouds; reaching the maximum freezes the
// simulation speed.
TEST(CottonCandyMachine, BothCloudsFollowTheSliderAndTheSpeedFreezesAtItsMaximum) {
    engine::test::TestWorld world;
    engine::GameObject& go = engine::GameObject::Create("Machine");
    auto& first = engine::GameObject::Create("First").AddComponent<engine::ParticleSystem>();
    auto& second = engine::GameObject::Create("Second").AddComponent<engine::ParticleSystem>();
    auto& slider = engine::GameObject::Create("Slider").AddComponent<engine::Slider>();
    slider.SetMaxValue(1000.0f);
    auto& machine = go.AddComponent<CottonCandyMachine>();
    machine.FirstCotton = engine::Ref<engine::ParticleSystem>(first);
    machine.SecondCotton = engine::Ref<engine::ParticleSystem>(second);
    machine.Slider = engine::Ref<engine::Slider>(slider);

    struct Expect {
        float v, emission, scaleXY, scaleZ, lifetime, width, speed;
    };
    // The row order matters: once the slider has reached 1000 the speed is frozen, so the row
    // expecting 1.2 must come first.
    for (const Expect e : {Expect{0.0f, 0.0f, 0.0f, 0.5f, 0.03f, 0.4f, 1.2f},
                           Expect{1000.0f, 1000.0f, 2.0f, 1.75f, 0.13f, 0.5667f, 0.2f}}) {
        SCOPED_TRACE(e.v);
        slider.SetValue(e.v);
        world.Step();
        EXPECT_FLOAT_EQ(machine.hSliderValue, e.v);
        for (engine::ParticleSystem* cloud : {&first, &second}) {
            EXPECT_FLOAT_EQ(cloud->Emission().rateOverTime.Constant(), e.emission);
            EXPECT_FLOAT_EQ(cloud->Shape().scale.x, e.scaleXY);
            EXPECT_FLOAT_EQ(cloud->Shape().scale.y, e.scaleXY);
            EXPECT_FLOAT_EQ(cloud->Shape().scale.z, e.scaleZ);
            EXPECT_FLOAT_EQ(cloud->Trails().lifetime.Constant(), e.lifetime);
            // The expected width is 0.4 + 1/6 rounded to 0.5667, about 0.00003 off, hence a
            // tolerance instead of a float-equality check.
            EXPECT_NEAR(cloud->Trails().widthOverTrail.Constant(), e.width, 1e-4f);
            EXPECT_FLOAT_EQ(cloud->Main().simulationSpeed, e.speed);
        }
    }
    EXPECT_TRUE(machine.ProcessFinished());
    // Moving back from the maximum separates the two behaviours: emission still follows the slider
    // down to 500, while the speed keeps the value it had at 1000.
    slider.SetValue(500.0f);
    world.Step();
    EXPECT_FLOAT_EQ(first.Emission().rateOverTime.Constant(), 500.0f);
    EXPECT_FLOAT_EQ(first.Main().simulationSpeed, 0.2f);  // frozen
}

}  // namespace
}  // namespace game::cottoncandy
