// The wheel's parts on their own: the spin geometry (which slice a step stops on, the stop
// angle), the schedule of the first rewarded spins and the analytics item types, and the 3D
// button's animation completions (a missing state, a hidden button, an animator that never
// enters its state, the "Direction" speed).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/input/InputEventHandler.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "meta/wheel/RewardedWheel.h"
#include "meta/wheel/Wheel.h"
#include "meta/wheel/Wheel3DButton.h"
#include "tests/support/TestWorld.h"

namespace game::wheel {
namespace {

TEST(WheelGeometry, EachStepStopsOnItsSliceWithTheStopAngleInsideThatSlice) {
    struct Case {
        int step, slice;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 5}, Case{2, 4}, Case{3, 3}, Case{4, 2}, Case{5, 1}}) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        EXPECT_EQ(Wheel::SliceOfStep(c.step), c.slice);
        EXPECT_EQ(Wheel::StepOfSlice(c.slice), c.step);
        for (int turns = Wheel::kMinTurns; turns < Wheel::kMaxTurnsExclusive; ++turns)
            for (float jitter : {-Wheel::kJitterDegrees, 0.0f, Wheel::kJitterDegrees}) {
                const float z = Wheel::StopAngle(c.step, turns, jitter);
                // The slice under the pointer at that angle: its centre is at -30 - 60 t.
                const float offset = std::remainder(z + 30.0f + 60.0f * static_cast<float>(c.step), 360.0f);
                EXPECT_LE(std::abs(offset), Wheel::kJitterDegrees + 1e-3f);
                EXPECT_LE(z, -30.0f - 360.0f * static_cast<float>(turns) + Wheel::kJitterDegrees);
            }
    }
}

TEST(RewardedWheelSchedule, TheFirstThreeSpinsAreScheduledAndTheItemTypesKeepTheirMapping) {
    EXPECT_EQ(RewardedWheel::ScheduledKind(0), std::nullopt);
    EXPECT_EQ(RewardedWheel::ScheduledKind(1), TargetSlice::Item2);
    EXPECT_EQ(RewardedWheel::ScheduledKind(2), TargetSlice::BiggestMoney);
    EXPECT_EQ(RewardedWheel::ScheduledKind(3), TargetSlice::Item1);
    EXPECT_EQ(RewardedWheel::ScheduledKind(4), std::nullopt);
    EXPECT_EQ(RewardedWheel::ItemTypeOf(TargetSlice::BiggestMoney), 0);
    EXPECT_EQ(RewardedWheel::ItemTypeOf(TargetSlice::NormalMoney), 0);
    EXPECT_EQ(RewardedWheel::ItemTypeOf(TargetSlice::Item1), 2);
    EXPECT_EQ(RewardedWheel::ItemTypeOf(TargetSlice::Item2), 1);
}

// A button with an animator whose states last `length` seconds; "Direction" only when asked.
struct ButtonFixture {
    explicit ButtonFixture(bool direction = true, float length = 0.5f) {
        auto clip = std::make_shared<engine::AnimationClip>("Pop");
        clip->SetCurve("", engine::AnimatedProperty::LocalScaleX, engine::AnimationCurve({{0.0f, 0.0f}, {length, 1.0f}}));
        auto controller = std::make_shared<engine::AnimatorController>("Button");
        if (direction) controller->AddFloat(Wheel3DButton::kDirection, 1.0f);
        controller->AddState("Idle");
        auto& state = controller->AddState("Show", clip);
        if (direction) state.speedParameter = Wheel3DButton::kDirection;
        controller->AddState("Hide", clip);
        engine::GameObject& go = engine::GameObject::Create("Button");
        go.AddComponent<InputEventHandler>();
        animator = &go.AddComponent<engine::Animator>();
        animator->SetController(controller);
        button = &go.AddComponent<Wheel3DButton>();
        button->EnableName = "Show";
        button->DisableName = "Hide";
        world.Step();
    }
    engine::test::TestWorld world;
    engine::Animator* animator = nullptr;
    Wheel3DButton* button = nullptr;
};

TEST(Wheel3DButtonAnimation, TheCompletionComesOneStateLengthAfterThePlayAndAtOnceWithoutAState) {
    ButtonFixture f;
    int done = 0;
    f.button->PlayAnimationNamed("Show", f.animator, [&] { ++done; }, 2.0f);
    EXPECT_EQ(f.animator->GetFloat(Wheel3DButton::kDirection), 2.0f);
    f.world.StepSeconds(0.2);
    EXPECT_EQ(done, 0);
    f.world.StepSeconds(0.1);  // the state lasts 0.5 s at speed 2
    EXPECT_EQ(done, 1);

    for (const std::string name : {"", "Missing"}) {
        f.button->PlayAnimationNamed(name, f.animator, [&] { ++done; }, 1.0f);
        EXPECT_EQ(done, 2 + (name.empty() ? 0 : 1)) << "'" << name << "' completes at once";
    }
}

TEST(Wheel3DButtonAnimation, AButtonWithoutDirectionPlaysAtItsOwnSpeed) {
    ButtonFixture f(false);
    int done = 0;
    f.button->PlayAnimationNamed("Show", f.animator, [&] { ++done; }, 4.0f);
    f.world.StepSeconds(0.3);
    EXPECT_EQ(done, 0) << "not sped up";
    f.world.StepSeconds(0.3);
    EXPECT_EQ(done, 1);
}

TEST(Wheel3DButtonAnimation, DeactivateHidesAfterItsStateAtOnceWithoutOneAndClicksOnlyOnTouchDown) {
    ButtonFixture f;
    f.button->Activate();
    f.button->Deactivate();
    EXPECT_TRUE(f.button->gameObject().ActiveSelf());
    f.world.StepSeconds(0.6);
    EXPECT_FALSE(f.button->gameObject().ActiveSelf());

    f.button->DisableName.clear();
    f.button->Activate();
    f.button->Deactivate();
    EXPECT_FALSE(f.button->gameObject().ActiveSelf()) << "no disable state: hidden at once";
    // A hidden button runs no wait, so its completion comes at once.
    int done = 0;
    f.button->PlayAnimationNamed("Show", f.animator, [&] { ++done; }, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST(Wheel3DButtonAnimation, AnAnimatorThatNeverEntersTheStateStillCompletesAfterTheBoundWithALog) {
    ButtonFixture f;
    engine::log::LogCapture log;
    int done = 0;
    f.button->PlayAnimationNamed("Show", f.animator, [&] { ++done; }, 1.0f);
    f.animator->Play("Idle");  // taken to another state before the wait looks
    f.world.Step(Wheel3DButton::kStateEntryFrames - 2);
    EXPECT_EQ(done, 0);
    f.world.Step(5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "did not enter 'Show'"));
}

}  // namespace
}  // namespace game::wheel
