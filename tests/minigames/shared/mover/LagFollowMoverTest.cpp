// The lag-follow mover: the smoothing times and the damped step against the formula written out,
// the target step with its bounds (through simulated fingers on a relay), the follow without
// overshoot, the target under a moved parent, the yaw table, the drag-speed haptics with the
// vibration switch, and the subscription lifecycle (start, hand-over, gating, dispose).

#include "minigames/shared/mover/LagFollowMover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "minigames/shared/vacuum/VacuumInputManager.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"
#include "tests/support/MathAssertions.h"

namespace game {
namespace {

using engine::Vector3;

// The damped approach along one axis, written out term by term.
struct Damped {
    // The velocity is part of the result because the next step starts from it.
    float value, velocity;
};
// Worked example: from 0 to target 1 at rest, with smoothing time 0.0561 and a 1/60 s frame, omega
// is about 35.65, x 0.594 and e 0.552. The step lands at 1 - 1.594 * 0.552, about 0.12, with
// velocity about 11.7.
Damped DampedStep(float value, float target, float velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is 0, as it is for a paused frame.
    const float t = std::max(smoothTime, 0.0001f);
    const float omega = 2.0f / t;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float d = value - target;
    const float s = (velocity + omega * d) * dt;
    Damped out{target + (d + s) * e, (velocity - omega * s) * e};
    // Stops a step that would pass the target, in either direction. With velocity 200 the first
    // example would land near 1.96, so it becomes 1 with velocity 0, while velocity 80 reaches
    // about 0.86 and is left alone. A start on the target is excluded, because there both
    // comparisons can be false without anything having been passed.
    if ((target - value > 0.0f) == (out.value > target) && value != target) out = {target, 0.0f};
    return out;
}

TEST(LagFollowMath, SmoothingTimes) {
    struct Case {
        float k, dt, expected;
    };
    // The expected values are 1 - 0.5^(k dt), rounded to four decimals: k 5 at 1/60 s gives 1 -
    // 0.5^0.0833 = 0.0561. The result depends on the product of k and dt, so a longer frame and a
    // larger k both raise it.
    const std::vector<Case> cases = {
        {5, 1.0f / 60, 0.0561f},   // k 5 at 60 fps
        {5, 1.0f / 30, 0.1091f},   // longer frames, longer smoothing
        {15, 1.0f / 60, 0.1591f},  // the scoop's k
        {5, 0.01f, 0.0341f},       // the sucker's fixed step, at any frame rate
        {5, 0.0f, 0.0f},           // a paused frame (clamped to 0.0001 inside the step)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "k " << c.k << " dt " << c.dt);
        EXPECT_NEAR(LagSmoothingTime(c.k, c.dt), c.expected, 5e-4f);
    }
}

TEST(LagFollowMath, EngineSmoothDampWithoutSpeedLimitIsTheDampedApproach) {
    struct Case {
        float value, target, velocity, smoothTime, dt;
    };
    const std::vector<Case> cases = {
        {0, 1, 0, 0.0561f, 1.0f / 60},
        {0, 1, 3, 0.0561f, 1.0f / 60},
        {2, -1, -4, 0.109f, 1.0f / 30},
        {0, 10, 0, 0.0341f, 1.0f / 30},
        {0.5f, 0.5f, 0, 0.05f, 1.0f / 60},
        {0, 1, 0, 0.0f, 1.0f / 60},
        {0, 1, 80, 0.0561f, 1.0f / 60},
        {0, 1, 200, 0.0561f, 1.0f / 60},   // the latter would pass the
                                           // target
        {0, 1000, 0, 0.0561f, 1.0f / 60},  // far away: no speed limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " -> " << c.target << " v " << c.velocity << " T "
                                          << c.smoothTime << " dt " << c.dt);
        const Damped expected = DampedStep(c.value, c.target, c.velocity, c.smoothTime, c.dt);
        // SmoothDamp reads this and writes the new velocity back into it, so each case needs a
        // fresh one.
        Vector3 velocity(c.velocity, 0, 0);
        const Vector3 out = Vector3::SmoothDamp({c.value, 0, 0}, {c.target, 0, 0}, velocity, c.smoothTime,
                                                engine::Mathf::Infinity, c.dt);
        // The tolerance grows with the target, since float error at 1000 is far larger than at 1.
        // The velocity check below scales in the same way.
        EXPECT_NEAR(out.x, expected.value, 1e-4f * std::max(1.0f, std::fabs(c.target)));
        EXPECT_NEAR(velocity.x, expected.velocity, 1e-3f * std::max(1.0f, std::fabs(c.velocity)));
    }
    // The overshoot case again, this time with exact comparisons: the result has to be the target
    // itself and the velocity a true zero, not values close to them.
    Vector3 velocity(200, 0, 0);
    EXPECT_EQ(
        Vector3::SmoothDamp({0, 0, 0}, {1, 0, 0}, velocity, 0.0561f, engine::Mathf::Infinity, 1.0f / 60),
        Vector3(1, 0, 0));
    EXPECT_EQ(velocity, Vector3::zero) << "a step past the target stops on it with zero velocity";
}

TEST(LagFollowSettings, TheFamilysConfigurations) {
    const LagFollowSettings h = LagFollowSettings::HandheldCleaner();
    EXPECT_EQ(h.ControlLerpSensitivity, 5.0f);
    EXPECT_EQ(h.StepSize, 0.05f);
    EXPECT_EQ(h.XMin, -1.0f);
    EXPECT_EQ(h.XMax, 1.0f);
    EXPECT_EQ(h.YMin, -1.0f);
    EXPECT_EQ(h.YMax, 1.0f);
    EXPECT_EQ(h.YawThreshold, 0.0f);
    EXPECT_FALSE(h.DragHapticIntensity);
    EXPECT_EQ(LagFollowSettings::CheesePuffCollector().YawThreshold, -0.7f);
    EXPECT_EQ(LagFollowSettings::CheeseVacuum().DragHapticIntensity, 0.35f);
    const LagFollowSettings sucker = LagFollowSettings::SuckerTool();
    EXPECT_EQ(sucker.DragHapticIntensity, 0.6f);
    // Together these flags mean that a sucker does nothing after its first frame until
    // OnInitialize hands it a relay. Tests that use this configuration therefore call OnInitialize
    // after Build when they want it to move.
    EXPECT_TRUE(sucker.FixedSmoothingStep && sucker.GatedByEnabled && !sucker.SubscribeOnStart);
    const LagFollowSettings scoop = LagFollowSettings::PoopScoop();
    EXPECT_EQ(scoop.ControlLerpSensitivity, 15.0f);
    EXPECT_EQ(scoop.StepSize, 0.01f);
    EXPECT_TRUE(scoop.ZeroTargetHeight);
    EXPECT_FALSE(LagFollowSettings::DeepCleaningVacuum().YawThreshold);
}

// A tool on a relay: target (under a parent), model with a body, the mover.
struct MoverScene {
    explicit MoverScene(bool vibrationOn = true) : rig(vibrationOn) {}

    // The references are all set before the first frame, because that is when the mover looks for
    // them and, if its settings subscribe on start, connects to the relay and puts the target on
    // the model. A test that wants the target elsewhere has to move it after Build.
    LagFollowMover& Build(const LagFollowSettings& settings, Vector3 modelAt = {-0.5f, 0.3f, 0}) {
        model.transform().SetPosition(modelAt);
        mover = &engine::GameObject::Create("Mover").AddComponent<LagFollowMover>(settings);
        mover->SetInputManager(&input);
        mover->SetTarget(&target.transform());
        mover->CharacterModel = &model;
        mover->SetToolBody(&body);
        rig.world.Step();
        return *mover;
    }

    Vector3 Target() const { return target.transform().Position(); }
    Vector3 Model() const { return model.transform().Position(); }

    // Declaration order matters here: the initialisers below use the rig to make the relay, and
    // each parent has to exist before the child that is created under it.
    test::ToolTestRig rig;
    VacuumInputManager& input = rig.MakeSurfaceWith<VacuumInputManager>();
    engine::GameObject& targetParent = engine::GameObject::Create("TargetParent");
    engine::GameObject& target = engine::GameObject::Create("Target", &targetParent.transform());
    engine::GameObject& model = engine::GameObject::Create("Model");
    engine::GameObject& body = engine::GameObject::Create("Body", &model.transform());
    LagFollowMover* mover = nullptr;
};

TEST(LagFollowMover, DragsStepTheTargetInsideItsBoundsAndTheModelFollowsWithoutOvershoot) {
    MoverScene s;
    LagFollowMover& mover = s.Build(LagFollowSettings::HandheldCleaner());
    EXPECT_TRUE(mover.IsSubscribed());
    // the target starts on the model
    engine::test::ExpectNear(s.Target(), {-0.5f, 0.3f, 0});

    s.rig.fingers.Press(0, {100, 500});
    // The step size is 0.05 per pixel, so 20 px carry the target from -0.5 to 0.5. Press and move
    // are issued together, and two frames follow before the target is read.
    s.rig.fingers.Move(0, {120, 500});  // 20 px right: 1 world unit
    s.rig.world.Step(2);
    engine::test::ExpectNear(s.Target(), {0.5f, 0.3f, 0});
    engine::test::ExpectNear(mover.CharModelPos(), {0.5f, 0.3f, 0});

    float last = s.Model().x;
    for (int frame = 0; frame < 30; ++frame) {
        // The target rests during these frames, so the two bounds on x leave the model one way to
        // go: forward, and no further than 0.5.
        s.rig.world.Step();
        EXPECT_LE(s.Model().x, 0.5f + 1e-6f) << "never past the target";
        EXPECT_GE(s.Model().x, last) << "approaches without swinging back";
        last = s.Model().x;
    }
    EXPECT_NEAR(s.Model().x, 0.5f, 1e-3f) << "reached over a few frames";
    EXPECT_NEAR(s.Model().y, 0.3f, 1e-6f);

    // Unclamped, the target would go to x 0.5 + 4 = 4.5 and z 5. The part beyond the bound is
    // dropped and not stored, so 10 px back move it by 0.5 at once. If it were stored, x would
    // still sit at the bound after that move.
    s.rig.fingers.Move(0, {200, 600});  // 80 px right, 100 px up: beyond both bounds
    s.rig.world.Step();
    engine::test::ExpectNear(s.Target(), {1.0f, 0.3f, 1.0f});
    s.rig.fingers.Move(0, {190, 590});  // back 10 px on each axis: off the bounds at once
    s.rig.world.Step();
    engine::test::ExpectNear(s.Target(), {0.5f, 0.3f, 0.5f});
}

TEST(LagFollowMover, TheTargetKeepsItsWorldPositionUnderAMovedParent) {
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "parent moved and turned" : "parent at identity");
        MoverScene s;
        if (moved) {
            s.targetParent.transform().SetPosition({3, 1, -2});
            // With the parent turned and scaled, local and world axes no longer agree, so a drag
            // written to the local position would miss the expected point. The expected world
            // position is the same in both runs.
            s.targetParent.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
            s.targetParent.transform().SetLocalScale({2, 2, 2});
        }
        s.Build(LagFollowSettings::HandheldCleaner(), {0, 0.3f, 0});
        s.rig.fingers.Press(0, {100, 500});
        s.rig.fingers.Move(0, {110, 506});  // 10 px right, 6 px up
        s.rig.world.Step(2);
        engine::test::ExpectNear(s.Target(), {0.5f, 0.3f, 0.3f});
        // Local and world positions agree only while the parent is at identity.
        if (!moved) engine::test::ExpectNear(s.target.transform().LocalPosition(), {0.5f, 0.3f, 0.3f});
    }
}

TEST(LagFollowMover, ScoopWritesItsTargetAtHeightZero) {
    MoverScene s;
    // The model starts at height 0.4, so the expected height 0 cannot come from putting the target
    // on the model.
    s.Build(LagFollowSettings::PoopScoop(), {0, 0.4f, 0});
    s.rig.fingers.Press(0, {100, 500});
    s.rig.fingers.Move(0, {150, 500});  // 50 px at 0.01
    s.rig.world.Step(2);
    engine::test::ExpectNear(s.Target(), {0.5f, 0.0f, 0.0f});
}

TEST(LagFollowMover, YawTurnsTheBodyAboveTheThresholdOnly) {
    struct Step {
        float x;
        float expectedYaw;  // NaN: the body keeps its last rotation
    };
    // NaN marks a step where the body must not turn. It compares unequal even to itself, so the
    // loop has to test for it with isnan.
    const float keep = std::nanf("");
    struct Case {
        const char* name;
        LagFollowSettings settings;
        std::vector<Step> steps;
    };
    // The yaw is x / 2.75 * 45 - 135: x 1.1 gives 18 - 135 = -117, and x 2.75 gives -90. The
    // threshold itself does not turn the body, as the steps at 0.0 and at -0.7 show.
    const std::vector<Case> cases = {
        {"handheld cleaner, threshold 0",
         LagFollowSettings::HandheldCleaner(),
         {{0.0f, keep},
          {-0.4f, keep},
          {1.1f, 1.1f / 2.75f * 45 - 135},
          {-0.3f, keep},
          {2.75f, -90},
          {0.0f, keep}}},
        {"collector, threshold -0.7",
         LagFollowSettings::CheesePuffCollector(),
         {{-0.7f, keep}, {-0.5f, -0.5f / 2.75f * 45 - 135}, {-1.0f, keep}, {0.0f, -135}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoverScene s;
        s.Build(c.settings, {0, 0, 0});
        // Updated after each step, so a "keep" is measured against the last rotation and not the
        // first one: x -0.3 after x 1.1 has to stay at -117.
        engine::Quaternion last = s.body.transform().LocalRotation();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(::testing::Message() << "x " << step.x);
            // Model and target are put on the same point, so the follow has no gap to close and
            // the model is still at this x when the yaw is worked out.
            s.model.transform().SetPosition({step.x, 0, 0});
            s.target.transform().SetPosition({step.x, 0, 0});
            s.rig.world.Step();
            const engine::Quaternion now = s.body.transform().LocalRotation();
            if (std::isnan(step.expectedYaw)) {
                EXPECT_NEAR(engine::Quaternion::Angle(now, last), 0.0f, 1e-3f);
            } else {
                EXPECT_NEAR(s.mover->CurrentEulerAngles().y, step.expectedYaw, 1e-3f);
                EXPECT_NEAR(engine::Quaternion::Angle(now, engine::Quaternion::Euler(0, step.expectedYaw, 0)),
                            0.0f, 1e-2f);
            }
            last = now;
        }
    }
}

// Keeps the updates of a running haptic, in call order, and leaves out other kinds of call, so
// back() is the latest sharpness the mover sent.
std::vector<float> Sharpnesses(const engine::RecordingHapticsBackend& haptics) {
    std::vector<float> out;
    for (const engine::HapticCall& call : haptics.Calls())
        if (call.kind == engine::HapticCall::Kind::ContinuousUpdate) out.push_back(call.sharpness);
    return out;
}

TEST(LagFollowMover, DragSpeedHapticsFollowTheLastDragAndTheSwitch) {
    MoverScene s;
    s.Build(LagFollowSettings::CheeseVacuum());
    s.rig.fingers.Press(0, {100, 500});
    s.rig.world.Step(2);
    EXPECT_TRUE(s.mover->IsContinuousPlaying());
    EXPECT_TRUE(Sharpnesses(*s.rig.haptics).empty())
        << "no continuous haptic runs: the update reaches nothing";

    // The test starts the continuous haptic itself. Until then the mover counts as playing, yet no
    // update is recorded.
    engine::Haptics::PlayContinuous(0.35f, 0.5f, engine::Mathf::Infinity);
    s.rig.world.Step();
    EXPECT_NEAR(s.mover->HapticDeltaX(), 1.0f, 0.0f) << "no drag yet: a delta of 0 counts as 1";
    ASSERT_FALSE(Sharpnesses(*s.rig.haptics).empty());
    // The sharpness is the drag distance in pixels, capped at 40 and divided by 40. No drag counts
    // as 1 px and gives 0.025. The 60 px below are capped and give 1, although the finger goes
    // left, so the direction does not matter.
    EXPECT_NEAR(Sharpnesses(*s.rig.haptics).back(), 1.0f / 40, 1e-6f);
    EXPECT_EQ(s.rig.haptics->Calls().back().intensity, 0.35f);

    s.rig.fingers.Move(0, {40, 500});  // 60 px left in one event: capped at 40
    s.rig.world.Step();
    EXPECT_NEAR(Sharpnesses(*s.rig.haptics).back(), 1.0f, 1e-6f);
    s.rig.world.Step(3);  // the finger rests: the last drag keeps setting the sharpness
    EXPECT_NEAR(Sharpnesses(*s.rig.haptics).back(), 1.0f, 1e-6f);

    s.rig.fingers.Release(0);
    s.rig.world.Step();
    const std::size_t updates = Sharpnesses(*s.rig.haptics).size();
    s.rig.world.Step(3);
    EXPECT_EQ(Sharpnesses(*s.rig.haptics).size(), updates) << "released: no more updates";
}

TEST(LagFollowMover, DragSpeedHapticsStaySilentWithVibrationOff) {
    MoverScene s(false);
    s.Build(LagFollowSettings::SuckerTool());
    s.mover->OnInitialize(&s.input);
    // A haptic has to be running here, since without one an update would go unrecorded even with
    // vibration on and the empty list would prove nothing.
    engine::Haptics::PlayContinuous(0.6f, 0.5f, engine::Mathf::Infinity);
    s.rig.fingers.Press(0, {100, 500});
    s.rig.fingers.Move(0, {130, 500});
    s.rig.world.Step(4);
    EXPECT_TRUE(Sharpnesses(*s.rig.haptics).empty());
    // The target was put on the model at -0.5, and 30 px at 0.05 add 1.5.
    EXPECT_NEAR(s.Target().x, 1.0f, 1e-5f) << "the tool itself moves as usual";
}

TEST(LagFollowMover, HandedOverRelayGatesTheFrameAndDisposeEndsFingerControl) {
    MoverScene s;
    LagFollowMover& sucker = s.Build(LagFollowSettings::SuckerTool());
    // Opens a gap of 1.3 that an active mover would start to close within these five frames.
    // OnInitialize later discards it by putting the target back on the model.
    s.target.transform().SetPosition({0.8f, 0.3f, 0});
    s.rig.world.Step(5);
    EXPECT_FALSE(sucker.IsSubscribed());
    // inert until it has its relay
    engine::test::ExpectNear(s.Model(), {-0.5f, 0.3f, 0});

    sucker.OnInitialize(&s.input);
    EXPECT_TRUE(sucker.IsSubscribed());
    EXPECT_TRUE(sucker.IsEnabled());
    // the target is put on the model
    engine::test::ExpectNear(s.Target(), s.Model());

    s.rig.fingers.Press(0, {100, 500});
    s.rig.fingers.Move(0, {110, 500});
    s.rig.world.Step(2);
    EXPECT_NEAR(s.Target().x, 0.0f, 1e-5f);

    // The 30 px dragged after this would push the target to its bound at 1. It stays at 0 instead,
    // while the model goes on following it.
    sucker.Dispose();
    s.rig.fingers.Move(0, {140, 500});
    s.rig.world.Step(60);
    EXPECT_NEAR(s.Target().x, 0.0f, 1e-5f) << "disposed: drags no longer move the target";
    EXPECT_NEAR(s.Model().x, 0.0f, 1e-3f) << "the follow goes on and settles on the last target";
    sucker.OnInitialize(&s.input);
    EXPECT_FALSE(sucker.IsSubscribed()) << "nothing re-subscribes a disposed mover";
}

TEST(LagFollowMover, SuckerSmoothingTimeDoesNotDependOnTheFrameRate) {
    // One follow step from the same start: the smoothing time used is the fixed one at both rates.
    for (double dt : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(::testing::Message() << "dt " << dt);
        MoverScene s;
        LagFollowMover& sucker = s.Build(LagFollowSettings::SuckerTool(), {0, 0, 0});
        sucker.OnInitialize(&s.input);
        // Set after OnInitialize, which puts the target on the model and would close the gap
        // again.
        s.target.transform().SetPosition({1, 0, 0});
        s.rig.world.Step(1, dt);
        // The smoothing time uses the fixed 0.01, but the step itself still uses the real frame
        // time. The model thus moves about 0.26 in the short frame and about 0.55 in the long one.
        const Damped expected = DampedStep(0, 1, 0, LagSmoothingTime(5, 0.01f), static_cast<float>(dt));
        EXPECT_NEAR(s.Model().x, expected.value, 1e-5f);
    }
}

TEST(LagFollowMover, BlendedFollowClosesItsShareOfTheGapEachFrameWithoutVelocity) {
    struct Case {
        float k;
        double dt;
        bool fixedStep;
        float share;  // of the gap closed by one frame: 1 - 0.5^(dt k)
    };
    // The share is the same number as the smoothing time in the table further up, used here
    // directly as a fraction of the gap: with 0.0561 a gap of 2 shrinks by about 0.11 in one
    // frame.
    const std::vector<Case> cases = {
        {5, 1.0 / 60, false, 0.0561f},
        {5, 1.0 / 30, false, 0.1091f},  // longer frames close more
        {15, 1.0 / 60, false, 0.1591f},
        {5, 1.0 / 30, true, 0.0341f},  // the fixed step: the same share at any frame rate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "k " << c.k << " dt " << c.dt << (c.fixedStep ? " fixed" : ""));
        LagFollowSettings settings;
        settings.Follow = FollowMode::Blended;
        settings.ControlLerpSensitivity = c.k;
        settings.FixedSmoothingStep = c.fixedStep;
        MoverScene s;
        s.Build(settings, {0, 0.3f, 0});
        s.target.transform().SetPosition({2, 0.3f, -1});
        s.rig.world.Step(1, c.dt);
        EXPECT_NEAR(s.Model().x, 2 * c.share, 1e-3f);
        EXPECT_NEAR(s.Model().z, -c.share, 1e-3f);
        float last = s.Model().x;
        // 200 frames are enough for the slowest case. At a share of 0.0341 the gap of 2 is down to
        // about 0.002 by then, inside the tolerance of 0.01.
        for (int frame = 0; frame < 200; ++frame) {
            s.rig.world.Step(1, c.dt);
            // No slack is allowed, because a blend with a share below 1 approaches the target from
            // one side.
            ASSERT_LE(s.Model().x, 2.0f) << "never past the target";
            ASSERT_GE(s.Model().x, last);
            last = s.Model().x;
        }
        EXPECT_NEAR(s.Model().x, 2.0f, 1e-2f);
        EXPECT_EQ(s.mover->Velocity(), Vector3::zero) << "the blend carries no velocity";
    }
}

TEST(LagFollowMover, MissingSceneReferencesAreLoggedAndTheToolStaysInert) {
    test::ToolTestRig rig;
    // Created before the mover's first frame, which is when the missing target is reported.
    engine::log::LogCapture capture;
    auto& input = rig.MakeSurfaceWith<VacuumInputManager>();
    auto& mover = engine::GameObject::Create("Mover").AddComponent<LagFollowMover>();
    mover.SetInputManager(&input);
    rig.world.Step();
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "missing target"));
    // The relay is set and receives a real drag, so the mover stays unsubscribed because its
    // target is missing and not for want of input.
    rig.fingers.Drag(0, {100, 100}, {200, 100}, 3);
    rig.world.Step(6);
    EXPECT_FALSE(mover.IsSubscribed());
}

}  // namespace
}  // namespace game
