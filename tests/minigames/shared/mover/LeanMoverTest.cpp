// The lean movers on a body under a camera looking straight down at the plane y = -10, driven by
// simulated fingers through a lean relay: the offset kept per touch, the first step's velocity,
// a still finger that stops pushing, the turn, the speed-driven haptic, the end of drag from
// another finger, dispose; and the pool net's resting turn, undamped step and height tweens.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/input/InputPositionUtil.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "minigames/shared/mover/CollectorLeanController.h"
#include "minigames/shared/mover/LeanRelayInput.h"
#include "minigames/shared/mover/LeanStep.h"
#include "minigames/shared/mover/PointerLeanMover.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"
#include "tests/support/MathAssertions.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr double kStep = 0.02;  // one physics step per frame

template <class Relay>
struct LeanScene {
    LeanScene() {
        camera.transform().SetPosition({0, 0, 0});
        camera.transform().SetEulerAngles({90, 0, 0});
        tool.transform().SetPosition({0, -10, 0});
        tool.AddComponent<engine::BoxCollider>();
        body = &tool.AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                             engine::RigidbodyConstraints::FreezePositionY);
    }

    Vector3 Hit(Vector2 screen) const {
        return InputPositionUtil::ScreenToWorldPosition(Vector3(screen.x, screen.y, 0), cam,
                                                        lean::kPlaneHeight);
    }
    void Frame(int n = 1) { rig.world.Step(n, kStep); }
    Vector3 Position() const { return tool.transform().Position(); }

    test::ToolTestRig rig;
    Relay& input = rig.MakeSurfaceWith<Relay>();
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    engine::Camera& cam = camera.AddComponent<engine::Camera>();
    engine::GameObject& tool = engine::GameObject::Create("Tool");
    engine::Rigidbody* body = nullptr;
};

struct MopScene : LeanScene<MopUpInput> {
    MopScene() {
        mop.SetRigidbody(body);
        mop.Initialize(input, &cam);
        Frame();
    }
    MopMover& mop = tool.AddComponent<MopMover>();
};

Vector3 FirstStepVelocity(const Vector3& gap, float cap, float damping) {
    return lean::CapVelocity(gap / static_cast<float>(kStep), cap) * lean::GetDampenFactor(damping, kStep);
}

TEST(PointerLeanMover, KeepsTheTouchOffsetAndSetsTheDampedVelocityOnTheNextStep) {
    MopScene s;
    const Vector2 press{400, 700}, drag{430, 690};  // far from the tool, which sits at the centre
    s.rig.fingers.Press(0, press);
    s.Frame();
    EXPECT_TRUE(s.mop.CenterTaken());
    engine::test::ExpectNear(s.mop.PosDifference(), s.Hit(press) - Vector3(0, -10, 0), 1e-3f);
    // the press alone moves nothing
    engine::test::ExpectNear(s.body->Velocity(), Vector3::zero);

    s.rig.fingers.Move(0, drag);
    s.Frame();
    const Vector3 gap = s.Hit(drag) - s.Hit(press);
    engine::test::ExpectNear(s.body->Velocity(), FirstStepVelocity(gap, 750, 10), 1e-2f);
    EXPECT_EQ(s.mop.Dampening, 10.0f) << "overwritten on every step";
    // Turned toward the motion, tilted to the mop's pitch (the yaw rule turns all the way).
    EXPECT_LT(engine::Quaternion::Angle(s.tool.transform().Rotation(),
                                        engine::Quaternion::Euler(-30, lean::HeadingOf(gap), 0)),
              0.5f);
    // It moves parallel to the finger: no jump to the finger's point.
    EXPECT_LT((s.Position() - Vector3(0, -10, 0)).Magnitude(), gap.Magnitude());
    EXPECT_NEAR(s.mop.LastSharpness(), std::min(s.body->Velocity().Magnitude(), 40.0f) / 40.0f, 1e-4f);

    // A finger held still stops the steps: the body coasts on its last velocity.
    const Vector3 coasting = s.body->Velocity();
    s.Frame(5);
    engine::test::ExpectNear(s.body->Velocity(), coasting, 1e-3f);

    // Release, then a new touch elsewhere takes a new offset.
    s.rig.fingers.Release(0);
    s.Frame();
    EXPECT_FALSE(s.mop.CenterTaken());
    EXPECT_FALSE(s.mop.IsDragging()) << "the end of drag came with the release";
    s.body->SetVelocity(Vector3::zero);
    s.Frame();
    const Vector3 rest = s.Position();
    s.rig.fingers.Press(0, {100, 200});
    s.Frame();
    engine::test::ExpectNear(s.mop.PosDifference(), s.Hit({100, 200}) - rest, 1e-3f);
}

TEST(PointerLeanMover, ATapOrADragBackToTheOffsetSetsNoVelocityAndNoTurn) {
    MopScene s;
    const engine::Quaternion start = s.tool.transform().Rotation();
    s.rig.fingers.Tap({300, 500});
    s.Frame(3);
    engine::test::ExpectNear(s.body->Velocity(), Vector3::zero);
    EXPECT_LT(engine::Quaternion::Angle(s.tool.transform().Rotation(), start), 1e-3f);
    EXPECT_FALSE(s.mop.FirstTimeClicked);
}

TEST(PointerLeanMover, AnotherFingersEndOfDragStopsTheStepsUntilTheNextRoutedDrag) {
    MopScene s;
    s.rig.fingers.Press(0, {270, 480});
    s.rig.fingers.Move(0, {280, 480});
    s.Frame(2);
    EXPECT_TRUE(s.mop.IsDragging());
    s.rig.fingers.Press(1, {100, 100});
    s.rig.fingers.Move(1, {120, 100});
    s.rig.fingers.Release(1);
    s.Frame(3);
    EXPECT_FALSE(s.mop.IsDragging());
    EXPECT_TRUE(s.mop.CenterTaken()) << "the routed finger is still down";
    s.rig.fingers.Move(0, {290, 480});
    s.Frame();
    EXPECT_TRUE(s.mop.IsDragging());
}

TEST(PointerLeanMover, DisposeStopsAnsweringTouches) {
    MopScene s;
    s.mop.Dispose();
    s.rig.fingers.Press(0, {270, 480});
    s.rig.fingers.Move(0, {300, 480});
    s.Frame(3);
    EXPECT_FALSE(s.mop.CenterTaken());
    EXPECT_FALSE(s.mop.IsDragging());
    engine::test::ExpectNear(s.body->Velocity(), Vector3::zero);
}

TEST(LeanRelayInput, RaisesTheRoutedFingerThenTheEngineCallbacksOfItsObject) {
    LeanScene<MallCleanerInputManager> s;
    std::vector<std::string> trace;
    s.input.OnSelected.Subscribe(s.tool, [&](const PointerEventPtr&) { trace.push_back("selected"); });
    s.input.OnDrag.Subscribe(s.tool, [&](const PointerEventPtr&) { trace.push_back("drag"); });
    s.input.OnReleased.Subscribe(s.tool, [&](const PointerEventPtr&) { trace.push_back("release"); });
    s.input.OnObjectEndDrag.Subscribe(s.tool, [&](const PointerEventPtr& e) {
        trace.push_back("end drag " + std::to_string(e->pointerId));
    });
    s.input.OnFirstClick.Subscribe(s.tool, [&] { trace.push_back("first click"); });
    s.Frame();
    EXPECT_FALSE(s.input.MultiTouchSupport);
    s.rig.fingers.Press(0, {200, 300});
    s.rig.fingers.Move(0, {210, 300});
    s.rig.fingers.Release(0);
    s.rig.fingers.Tap({100, 100});
    s.Frame(6);
    EXPECT_EQ(trace, (std::vector<std::string>{"selected", "first click", "drag", "release", "end drag 0",
                                               "selected", "first click", "release"}));
}

struct NetScene : LeanScene<MallCleanerInputManager> {
    NetScene() {
        net.SetRigidbody(body);
        net.SetCamera(&cam);
        net.SetInputManager(&input);
        Frame();
    }
    CollectorLeanController& net = tool.AddComponent<CollectorLeanController>();
};

TEST(CollectorLeanController, RestsAtItsPitchBeforeTheFirstDragThenStepsUndampedWhileDragging) {
    NetScene s;
    s.Frame(30);
    EXPECT_LT(engine::Quaternion::Angle(s.tool.transform().Rotation(), engine::Quaternion::Euler(-260, 0, 0)),
              0.5f)
        << "turned toward the resting pitch along a zero direction";

    const Vector2 press{300, 500}, drag{320, 520};
    s.rig.fingers.Press(0, press);
    s.Frame();
    EXPECT_FALSE(s.net.CenterTaken()) << "no lean step before the first drag";
    s.rig.fingers.Move(0, drag);
    s.Frame();
    EXPECT_TRUE(s.net.IsDragging());
    EXPECT_TRUE(s.net.FirstTimeClicked);
    // The offset is taken at the drag position by the first step after the drag, so that step
    // sees no gap; the next drag is followed one to one (Dampening -1: undamped).
    engine::test::ExpectNear(s.body->Velocity(), Vector3::zero, 1e-4f);
    s.rig.fingers.Move(0, {340, 520});
    s.Frame();
    const Vector3 expected =
        lean::CapVelocity((s.Hit({340, 520}) - s.Hit(drag)) / static_cast<float>(kStep), 750);
    EXPECT_NEAR(s.body->Velocity().x, expected.x, 1.0f);
    EXPECT_NEAR(s.body->Velocity().z, expected.z, 1.0f);
}

TEST(CollectorLeanController, DipsWhileTouchedAndRisesOnRelease) {
    NetScene s;
    s.rig.fingers.Press(0, {300, 500});
    s.Frame(12);
    EXPECT_TRUE(s.net.IsTouched());
    EXPECT_NEAR(s.Position().y, CollectorLeanController::kDippedHeight, 1e-3f);
    s.rig.fingers.Release(0);
    s.Frame(15);
    EXPECT_FALSE(s.net.IsTouched());
    EXPECT_NEAR(s.Position().y, CollectorLeanController::kRaisedHeight, 1e-3f);
}

}  // namespace
}  // namespace game
