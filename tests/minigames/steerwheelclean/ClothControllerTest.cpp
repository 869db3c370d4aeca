// The wiping cloth and its relay through the event system: the target from a screen point (on
// the plane z = O.z + O.y, the straight-ahead ray included, a ray along the plane ignored), the
// damped follow, the painter and haptics of a press and release, the drag-speed buzz over and
// off the wheel, and the hand-over to a second finger.

#include "minigames/steerwheelclean/ClothController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "minigames/steerwheelclean/ClothInputManager.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"
#include "tests/support/MathAssertions.h"

namespace game::steerwheelclean {
namespace {

using engine::HapticCall;
using engine::Vector2;
using engine::Vector3;

constexpr int kWheel = 9;

// A camera at (0, 5, -10) looking along +z (near plane at the camera), so targets lie on z = -5; a wheel-sized box on the
// wheel's layer there; the cloth at (0, 5, -5.2) in front of it, with its painter.
struct ClothRig : test::ToolTestRig {
    ClothRig() {
        input = &MakeSurfaceWith<ClothInputManager>();
        engine::ObjectBuilder cam(engine::GameObject::Create("Camera"));
        cam.At({0.0f, 5.0f, -10.0f});
        camera = &cam.Get().AddComponent<engine::Camera>();
        // Rays start on the near plane: a near plane at the camera puts the targets on z = -5.
        camera->SetNearClipPlane(0.001f);
        engine::ObjectBuilder wheel(engine::GameObject::Create("Wheel"));
        wheel.At({0.0f, 5.0f, -5.0f}).Layer(kWheel);
        wheel.Get().AddComponent<engine::BoxCollider>().SetSize({1.6f, 1.6f, 0.1f});

        engine::GameObject& go = engine::GameObject::Create("Cloth");
        go.SetActive(false);
        go.transform().SetPosition({0.0f, 5.0f, -5.2f});
        painter = &engine::GameObject::Create("Painter", &go.transform());
        painter->SetActive(false);
        cloth = &go.AddComponent<ClothController>();
        cloth->Camera = engine::Ref<engine::Camera>(*camera);
        cloth->LayerMask = engine::LayerMask::Of(kWheel);
        cloth->SetInputManager(engine::Ref<ClothInputManager>(*input));
        cloth->SetPaintObject(engine::Ref<engine::GameObject>(*painter));
        go.SetActive(true);
        world.Step();
    }

    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vector3 ClothPosition() const { return cloth->transform().Position(); }
    std::vector<HapticCall> Updates() const {
        std::vector<HapticCall> out;
        for (const HapticCall& c : haptics->Calls())
            if (c.kind == HapticCall::Kind::ContinuousUpdate) out.push_back(c);
        return out;
    }

    ClothInputManager* input = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* painter = nullptr;
    ClothController* cloth = nullptr;
};

TEST(ClothTarget, EveryForwardRayLandsOnThePlaneAheadOfTheCameraByItsHeight) {
    ClothRig rig;
    struct Case {
        const char* what;
        Vector3 seen;
    };
    for (const Case c : {Case{"the straight-ahead ray (centre of the screen)", {0.0f, 5.0f, -5.0f}},
                         Case{"a ray to the right", {1.2f, 5.0f, -5.0f}},
                         Case{"a ray up and left", {-0.8f, 6.1f, -5.0f}}}) {
        SCOPED_TRACE(c.what);
        Vector3 p;
        ASSERT_TRUE(ClothController::PointOnWheelPlane(*rig.camera, rig.ScreenOf(c.seen), p));
        engine::test::ExpectNear(p, c.seen, 3e-3f);
    }
    // The direction (0.6, 0, 0.8) from (0, 5, -10): 5 / 0.8 along it.
    rig.camera->transform().SetRotation(engine::Quaternion::LookRotation({0.6f, 0.0f, 0.8f}));
    Vector3 p;
    ASSERT_TRUE(ClothController::PointOnWheelPlane(*rig.camera, {270.0f, 480.0f}, p));
    engine::test::ExpectNear(p, {3.75f, 5.0f, -5.0f}, 3e-3f);
    // A ray along the plane (the camera turned to look along +x) has no point on it.
    rig.camera->transform().SetRotation(engine::Quaternion::LookRotation({1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(ClothController::PointOnWheelPlane(*rig.camera, {270.0f, 480.0f}, p));
}

TEST(ClothController, APressHeadsForThePointKeepsTheDepthAndFollowsWithoutJumping) {
    ClothRig rig;
    const Vector3 start = rig.ClothPosition();
    rig.fingers.Press(0, rig.ScreenOf({0.6f, 5.4f, -5.0f}));
    rig.world.Step(1);
    engine::test::ExpectNear(rig.cloth->TargetMovementPosition(), {0.6f, 5.4f, -5.2f}, 1e-3f);
    const Vector3 first = rig.ClothPosition();
    EXPECT_GT(first.x, start.x) << "the first frame already moves toward the point";
    EXPECT_LT(first.x, 0.6f - 0.05f) << "the cloth is never placed on the point at once";
    EXPECT_FLOAT_EQ(first.z, -5.2f);
    EXPECT_TRUE(rig.painter->ActiveSelf());
    EXPECT_TRUE(rig.cloth->IsContinuousPlaying());

    rig.world.StepSeconds(0.5);
    engine::test::ExpectNear(rig.ClothPosition(), {0.6f, 5.4f, -5.2f}, 1e-3f);

    // A drag moves the target; the release stops the haptics and keeps the painter on.
    rig.fingers.Move(0, rig.ScreenOf({-0.4f, 4.7f, -5.0f}));
    rig.fingers.Release(0);
    rig.world.Step(3);
    engine::test::ExpectNear(rig.cloth->TargetMovementPosition(), {-0.4f, 4.7f, -5.2f}, 1e-3f);
    EXPECT_FALSE(rig.cloth->IsContinuousPlaying());
    EXPECT_TRUE(rig.painter->ActiveSelf());
    EXPECT_GE(rig.haptics->Count(HapticCall::Kind::StopAll), 1u);
}

TEST(ClothController, TheBuzzFollowsTheDragSpeedOnlyWhileOverTheWheel) {
    struct Case {
        float dx;
        float intensity;
    };
    // A vertical drag counts as 1 pixel; the speed is capped at 30 pixels.
    for (const Case c : {Case{0.0f, 0.5f / 30.0f}, Case{-45.0f, 0.5f}, Case{12.0f, 0.2f}}) {
        SCOPED_TRACE(c.dx);
        ClothRig rig;
        // The game never starts one (its continuous-haptic request is a no-op); one that runs
        // stands in for it here.
        engine::Haptics::PlayContinuous(1.0f, 1.0f, 60.0f);
        const Vector2 at = rig.ScreenOf({0.0f, 5.0f, -5.0f});
        rig.fingers.Press(0, at);
        rig.fingers.Move(0, at + Vector2(c.dx, 6.0f));
        rig.world.Step(4);
        const std::vector<HapticCall> updates = rig.Updates();
        ASSERT_FALSE(updates.empty());
        EXPECT_NEAR(updates.back().intensity, c.intensity, 1e-5f);
        EXPECT_NEAR(updates.back().sharpness, 0.56f, 1e-6f);
    }
    // Off the wheel the running haptic is left alone.
    ClothRig rig;
    engine::Haptics::PlayContinuous(1.0f, 1.0f, 60.0f);
    const Vector2 off = rig.ScreenOf({1.4f, 5.0f, -5.0f});
    rig.fingers.Press(0, off);
    rig.world.StepSeconds(0.4);
    rig.haptics->Clear();
    rig.fingers.Move(0, off + Vector2(0.0f, 10.0f));
    rig.world.Step(5);
    EXPECT_FALSE(rig.cloth->IsOnPainting());
    EXPECT_TRUE(rig.Updates().empty());
}

TEST(ClothController, ASecondFingerTakesTheClothOverWithoutARelease) {
    ClothRig rig;
    rig.fingers.Press(0, rig.ScreenOf({0.2f, 5.0f, -5.0f}));
    rig.fingers.Press(1, rig.ScreenOf({-0.5f, 5.3f, -5.0f}));
    rig.world.Step(3);
    rig.fingers.Release(0);
    rig.world.Step(2);
    EXPECT_TRUE(rig.cloth->IsContinuousPlaying());
    engine::test::ExpectNear(rig.cloth->TargetMovementPosition(), {0.2f, 5.0f, -5.2f}, 1e-3f);
    rig.fingers.Move(1, rig.ScreenOf({-0.6f, 5.3f, -5.0f}));
    rig.world.Step(2);
    engine::test::ExpectNear(rig.cloth->TargetMovementPosition(), {-0.6f, 5.3f, -5.2f}, 1e-3f);
}

}  // namespace
}  // namespace game::steerwheelclean
