// The shop camera: its pan and zoom arithmetic, fingers routed through the shop's input surface,
// and the flight to a bought item.

#include "meta/shop/ShopMetaCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "meta/shop/ShopMetaMinigame.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kPitch = 55.0f;
// The height already equals the panning height of 388, so a first pan from here changes only x and
// z.
const Vector3 kStart{-50.0f, 388.0f, -250.0f};

class ShopMetaCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetTimeScale(0.0f);  // the shop runs frozen
        engine::ObjectBuilder b = engine::Build("ShopCamera");
        b.At(kStart).Euler({kPitch, 0.0f, 0.0f});
        b.With<engine::Camera>([](engine::Camera& c) { c.SetFieldOfView(50.0f); });
        shopCamera = &b.Get().AddComponent<ShopMetaCamera>();
        camera = b.Get().GetComponent<engine::Camera>();
        shopCamera->Initialize();
        world.Step();  // Start computes the pan scale
        completions = shopCamera->SequenceCompleted.Subscribe([this] { ++completed; });
    }

    Vector3 Position() const { return shopCamera->transform().Position(); }

    engine::test::TestWorld world;
    ShopMetaCamera* shopCamera = nullptr;
    engine::Camera* camera = nullptr;
    int completed = 0;
    // Declared after the world, the subscription is destroyed before it, since members are
    // destroyed in reverse order.
    engine::Subscription completions;
};

// The view's world width at depth 0.1, per viewport unit, at field of view 50 on a 540 x 960
// screen: the pixel sizes enter the viewport conversion as viewport coordinates.
float ExpectedDpiFactor() {
    // The result is about 0.0525: 2 x 0.1 x tan(25 degrees) is 0.0933, times the aspect ratio
    // 0.5625. The angle is half the field of view of 50 set in SetUp, so the two must change
    // together.
    return 2.0f * 0.1f * std::tan(25.0f * 3.14159265f / 180.0f) * (540.0f / 960.0f);
}

TEST_F(ShopMetaCameraTest, PanScaleIsTheViewsWidthAtTheMovementDepth) {
    EXPECT_NEAR(shopCamera->DpiFactor(), ExpectedDpiFactor(), 1e-5f);
}

TEST_F(ShopMetaCameraTest, PanMovesAgainstTheFingerInsideTheBoxAtHeight388) {
    // A pan uses half the factor, about 0.0262 world units per pixel, so a drag of 100 pixels
    // moves the target about 2.62 units.
    const float f = ExpectedDpiFactor() / 2.0f;
    // Screen x drives world x and screen y drives world z, both with the sign reversed. The box is
    // x from -300 to 200 and z from -300 to 150: from x = -299, a 100 pixel drag would reach
    // -301.62 and is held at -300. Height and limits are applied even when the drag is zero, as
    // the last two rows show.
    const struct {
        Vector3 from;
        float dx, dy;
        Vector3 to;
    } cases[] = {
        {{0, 388, 0}, 100, 0, {-100 * f, 388, 0}},
        {{0, 388, 0}, 0, 100, {0, 388, -100 * f}},
        {{0, 388, 0}, -40, -60, {40 * f, 388, 60 * f}},
        {{-299, 388, 0}, 100, 0, {-300, 388, 0}},   // left edge
        {{199, 388, 0}, -100, 0, {200, 388, 0}},    // right edge
        {{0, 388, -299}, 0, 100, {0, 388, -300}},   // near edge
        {{0, 388, 149}, 0, -100, {0, 388, 150}},    // far edge
        {{0, 288, 20}, 0, 0, {0, 388, 20}},         // after a flight: back to the panning height
        {{500, 388, -900}, 0, 0, {200, 388, -300}}, // an unclamped flight end
    };
    for (const auto& c : cases) {
        const Vector3 to = shopCamera->PanTarget(c.from, c.dx, c.dy);
        EXPECT_NEAR(to.x, c.to.x, 1e-3f) << c.dx << "," << c.dy;
        EXPECT_NEAR(to.y, c.to.y, 1e-3f);
        EXPECT_NEAR(to.z, c.to.z, 1e-3f) << c.dx << "," << c.dy;
    }
}

TEST_F(ShopMetaCameraTest, ZoomStepIsClampedTo25Through60) {
    const struct {
        // The limits cut the result, not the step: 25.5 - 1 would be 24.5 and becomes 25, and 59.5
        // + 1 would be 60.5 and becomes 60.
        float fov, step, to;
    } cases[] = {{50, -1, 49}, {50, 2.5f, 52.5f}, {25.5f, -1, 25}, {59.5f, 1, 60}, {25, -3, 25}, {60, 4, 60}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ShopMetaCamera::ZoomedFov(c.fov, c.step), c.to) << c.fov;
}

TEST_F(ShopMetaCameraTest, OneFingerDragPansTheCameraAtTimeScaleZero) {
    engine::InputSimulator sim;
    sim.Press(0, {270, 480});
    world.Step();
    // The handler arguments are empty here and below, so the camera has to take finger positions
    // from the input system. That is why a world step comes between moving a finger and calling
    // the handler.
    shopCamera->OnObjectSelected({});
    sim.Move(0, {370, 480});
    world.Step();
    shopCamera->OnObjectDragged({});
    // The drag handler only sets where the camera should go; this step gives it a frame to get
    // there. The expected x is -50 - 2.62 = -52.62.
    world.Step();
    EXPECT_NEAR(Position().x, kStart.x - 100 * ExpectedDpiFactor() / 2, 1e-3f);
    EXPECT_NEAR(Position().y, 388.0f, 1e-3f);
}

TEST_F(ShopMetaCameraTest, SpreadingTwoFingersTenPixelsZoomsInByOne) {
    engine::InputSimulator sim;
    sim.Press(0, {200, 480});
    sim.Press(1, {340, 480});
    world.Step();
    shopCamera->OnObjectSelected({});
    EXPECT_TRUE(shopCamera->Pinching());
    // The gap between the fingers grows from 140 to 150 pixels, and those ten pixels lower the
    // field of view from 50 to 49.
    sim.Move(1, {350, 480});
    world.Step();
    shopCamera->OnObjectDragged({});
    world.StepSeconds(0.2);
    EXPECT_NEAR(camera->FieldOfView(), 49.0f, 1e-4f);
    EXPECT_NEAR(Position().x, kStart.x, 1e-4f) << "a pinch does not pan";
    sim.Release(1);
    world.Step();
    shopCamera->OnObjectReleased({});
    EXPECT_FALSE(shopCamera->Pinching());
    // Finger 0 has rested at x = 200 since the start, so this is a 100 pixel drag. The pan must
    // count from there and not from a point left over from the pinch.
    sim.Move(0, {300, 480});  // the finger left behind pans
    world.Step();
    shopCamera->OnObjectDragged({});
    world.Step();
    EXPECT_NEAR(Position().x, kStart.x - 100 * ExpectedDpiFactor() / 2, 1e-3f);
}

TEST_F(ShopMetaCameraTest, AFlightEndsAbove300WithItsFieldOfViewOnce) {
    // The event is static, so the test can raise it without a mini-game object; the camera has
    // been listening since Initialize.
    ShopMetaMinigame::NewSequenceReceived.Raise(AnimationSequence{{40, 0, -60}, 35});
    world.StepSeconds(0.25);
    EXPECT_TRUE(shopCamera->MovingBySequence());
    EXPECT_EQ(completed, 0);
    // The flight is still under way after 0.25 seconds and has to be over by 0.65 in total.
    world.StepSeconds(0.4);
    EXPECT_FALSE(shopCamera->MovingBySequence());
    EXPECT_EQ(completed, 1);
    // The sequence gives a ground point with y = 0, and the camera stops 300 above it, below the
    // panning height of 388.
    EXPECT_NEAR(Vector3::Distance(Position(), {40, 300, -60}), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 35.0f);
    // Further frames must neither raise the completion again nor pull the camera back to its
    // earlier pan target.
    world.Step(5);
    EXPECT_NEAR(Vector3::Distance(Position(), {40, 300, -60}), 0.0f, 1e-4f) << "the camera stays at its target";
    EXPECT_EQ(completed, 1);
}

TEST_F(ShopMetaCameraTest, ATouchEndsAFlightAtOnceAndDragsReleasesAndSecondFlightsAreIgnored) {
    ShopMetaMinigame::NewSequenceReceived.Raise(AnimationSequence{{40, 0, -60}, 35});
    world.StepSeconds(0.1);
    const Vector3 midway = Position();
    ShopMetaMinigame::NewSequenceReceived.Raise(AnimationSequence{{-200, 0, 100}, 55});  // dropped
    engine::InputSimulator sim;
    sim.Press(0, {270, 480});
    sim.Move(0, {300, 500});
    world.Step();
    shopCamera->OnObjectDragged({});
    shopCamera->OnObjectReleased({});
    // The drag during the flight leaves the pan target at the start pose, so the finger's movement
    // is not stored up for later.
    EXPECT_NEAR(Vector3::Distance(shopCamera->TargetMovementPosition(), kStart), 0.0f, 1e-3f);
    EXPECT_GT(Vector3::Distance(Position(), midway), 0.0f) << "the flight goes on";
    // Selecting, unlike dragging or releasing, cuts the flight short: the camera jumps to the
    // final position and field of view and completion is raised within this call, with no step
    // needed.
    shopCamera->OnObjectSelected({});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(shopCamera->MovingBySequence());
    EXPECT_NEAR(Vector3::Distance(Position(), {40, 300, -60}), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 35.0f);
    // A full second is enough for the interrupted flight to have run out, or for the dropped one
    // to have flown. The count staying at 1 rules out both.
    world.StepSeconds(1.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(ShopMetaCameraTest, InitializeRestoresTheScenesPoseAndCloseStopsListening) {
    ShopMetaMinigame::NewSequenceReceived.Raise(AnimationSequence{{40, 0, -60}, 35});
    world.StepSeconds(0.6);
    shopCamera->Close();
    // The first flight has already completed, so a count that stays at 1 shows that this request
    // never reached the closed camera.
    ShopMetaMinigame::NewSequenceReceived.Raise(AnimationSequence{{-100, 0, 0}, 30});
    world.StepSeconds(0.6);
    EXPECT_EQ(completed, 1);
    // Initializing again brings back both the pose and the field of view, which the flight had
    // left at 35, and resumes listening, as the second completion shows.
    shopCamera->Initialize();
    world.Step();
    EXPECT_NEAR(Vector3::Distance(Position(), kStart), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
    ShopMetaMinigame::NewSequenceReceived.Raise(AnimationSequence{{-100, 0, 0}, 30});
    world.StepSeconds(0.6);
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace game
