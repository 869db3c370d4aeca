// The cloth controller and its input on a built stage, driven by simulated fingers on the
// full-screen input surface: the finish test (threshold, once only, a counter not counted yet),
// the drag step and the box, the haptics of a touch and of drags, and the exit animation.

#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/time/Time.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothInput.h"
#include "tests/minigames/stickerpeelandclean/cloth/ClothRig.h"

namespace game::stickerpeelandclean::test {
namespace {

using engine::HapticCall;
using engine::Vector2;
using engine::Vector3;
using Preset = engine::HapticPatterns::PresetType;

std::vector<HapticCall> CallsOf(const engine::RecordingHapticsBackend& backend, HapticCall::Kind kind) {
    std::vector<HapticCall> out;
    for (const HapticCall& c : backend.Calls())
        if (c.kind == kind) out.push_back(c);
    return out;
}

// One drag: press at the centre, `moves` frames of movement by `step` each, release.
void Wipe(ClothRig& rig, Vector2 step, int moves = 4) {
    rig.fingers.Drag(0, kScreenCentre, kScreenCentre + step * static_cast<float>(moves), moves);
    rig.world.Step(moves + 2);
}

TEST(ClothFinish, RaisedOnceByTheFirstDragUnderTheThreshold) {
    ClothRig rig;
    ASSERT_EQ(rig.cloth->PaintBias(), 5000.0f);

    rig.Counter().SetFixedCount(5000);
    Wipe(rig, {12.0f, 8.0f});
    EXPECT_EQ(rig.finishes, 0) << "a count equal to the threshold is not under it";

    // The test runs on drags only: a count that falls while the cloth rests waits for a move.
    rig.Counter().SetFixedCount(4999);
    rig.world.Step(10);
    EXPECT_EQ(rig.finishes, 0);
    Wipe(rig, {12.0f, 8.0f});
    EXPECT_EQ(rig.finishes, 1);
    EXPECT_TRUE(rig.cloth->IsFinished());

    // Later drags still move the cloth but finish nothing.
    rig.Counter().SetFixedCount(10);
    const Vector3 before = rig.ClothPosition();
    Wipe(rig, {12.0f, 8.0f});
    EXPECT_GT(rig.ClothPosition().x, before.x);
    EXPECT_EQ(rig.finishes, 1);
}

TEST(ClothFinish, ACounterNotCountedYetDoesNotFinish) {
    ClothRig rig;
    rig.Counter().SetPaintable(nullptr);  // not counted: it reads 0
    ASSERT_FALSE(rig.Counter().IsCounted());
    ASSERT_EQ(rig.Counter().Count(), 0);
    Wipe(rig, {12.0f, 8.0f});
    EXPECT_EQ(rig.finishes, 0);

    rig.Counter().SetFixedCount(4999);  // counted, and under the threshold
    Wipe(rig, {12.0f, 8.0f});
    EXPECT_EQ(rig.finishes, 1);
}

TEST(ClothFinish, TheFinishHandlerMayDeactivateTheClothWithinTheDrag) {
    // As the mini-game does: its finish steps take the cloth out at once.
    ClothRig rig;
    engine::Subscription takeOut = rig.cloth->OnFinished.Subscribe([&rig] { rig.cloth->Deactivate(); });
    rig.Counter().SetFixedCount(100);
    rig.fingers.Drag(0, kScreenCentre, kScreenCentre + Vector2(200.0f, 100.0f), 20);
    rig.world.StepSeconds(0.6);
    EXPECT_EQ(rig.finishes, 1);
    EXPECT_FALSE(rig.input->gameObject().ActiveSelf());
    EXPECT_NEAR(rig.cloth->transform().LocalScale().x, 0.0f, 1e-6f);
}

TEST(ClothDrag, OneSmoothedStepPerDragAlongWorldXAndZ) {
    ClothRig rig;
    const Vector3 start = rig.ClothPosition();
    rig.fingers.Press(0, kScreenCentre);
    rig.fingers.Move(0, kScreenCentre + Vector2(30.0f, -12.0f));
    rig.world.Step(2);
    // The target is the step per pixel away (inside the box here); the cloth goes the frame
    // time x smooth share of the way there.
    const float step = rig.cloth->StepSize();
    const float share = engine::Time::DeltaTime() * rig.cloth->Smooth();
    ASSERT_LT(share, 1.0f);
    const Vector3 target = rig.cloth->TargetMovementPosition();
    EXPECT_NEAR(target.x, start.x + step * 30.0f, 1e-4f);
    EXPECT_NEAR(target.y, start.y, 1e-6f);
    EXPECT_NEAR(target.z, start.z + step * -12.0f, 1e-4f);
    const Vector3 moved = rig.ClothPosition() - start;
    EXPECT_NEAR(moved.x, step * 30.0f * share, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-6f);
    EXPECT_NEAR(moved.z, step * -12.0f * share, 1e-4f);
}

TEST(ClothDrag, TheBoxHoldsTheClothAtItsEdgesInWorldXAndZ) {
    ClothLayout layout;
    layout.surfaceCentre = {0.5f, 0.8f, -0.3f};
    layout.surfaceSize = {2.4f, 2.0f};
    layout.boxMargin = 0.15f;
    layout.stepSize = 0.1f;
    layout.smooth = 60.0f;  // one frame of 1/60 s goes all the way to the target
    ClothRig rig(layout);
    EXPECT_NEAR(rig.cloth->MinX, -0.55f, 1e-5f);
    EXPECT_NEAR(rig.cloth->MaxX, 1.55f, 1e-5f);
    EXPECT_NEAR(rig.cloth->MinY, -1.15f, 1e-5f);
    EXPECT_NEAR(rig.cloth->MaxY, 0.55f, 1e-5f);

    struct Case {
        Vector2 from, to;
        float x, z;
    };
    const Case cases[] = {
        {{10, 10}, {530, 950}, 1.55f, 0.55f},    // up and right, far beyond the box
        {{530, 950}, {10, 10}, -0.55f, -1.15f},  // down and left
        {{530, 10}, {10, 950}, -0.55f, 0.55f},   // up and left
    };
    const float height = rig.ClothPosition().y;
    EXPECT_NEAR(height, 0.8f, 0.01f) << "the cloth rests on the surface";
    for (const Case& c : cases) {
        rig.fingers.Drag(0, c.from, c.to, 3);
        rig.world.Step(5);
        EXPECT_NEAR(rig.ClothPosition().x, c.x, 1e-4f);
        EXPECT_NEAR(rig.ClothPosition().z, c.z, 1e-4f);
        EXPECT_NEAR(rig.ClothPosition().y, height, 1e-6f) << "the cloth keeps its height";
    }
}

TEST(ClothHaptics, DragSharpnessFollowsTheUpwardMove) {
    ClothRig rig;
    struct Case {
        float dy, sharpness;
    };
    const Case cases[] = {
        {0.5f, 0.5f / 35.0f},   {-10.0f, 1.0f / 35.0f}, {0.0f, 1.0f / 35.0f},
        {10.0f, 10.0f / 35.0f}, {35.0f, 1.0f},          {80.0f, 1.0f},
    };
    for (const Case& c : cases) {
        rig.haptics->Clear();
        rig.fingers.Press(0, kScreenCentre);
        rig.fingers.Move(0, kScreenCentre + Vector2(3.0f, c.dy));
        rig.fingers.Release(0);
        rig.world.StepSeconds(0.3);  // past the haptics' cooldown
        const std::vector<HapticCall> ticks = CallsOf(*rig.haptics, HapticCall::Kind::Transient);
        ASSERT_EQ(ticks.size(), 1u) << "dy " << c.dy;
        EXPECT_FLOAT_EQ(ticks[0].intensity, 0.2f);
        EXPECT_NEAR(ticks[0].sharpness, c.sharpness, 1e-6f) << "dy " << c.dy;
    }
}

TEST(ClothTouch, TheFirstTouchSwitchesThePainterOnForGood) {
    ClothRig rig;
    ASSERT_TRUE(rig.input->MultiTouchSupport);
    engine::GameObject& painter = *rig.cloth->PaintObject();
    EXPECT_FALSE(painter.ActiveSelf());

    rig.fingers.Press(0, kScreenCentre);
    rig.world.Step();
    EXPECT_TRUE(painter.ActiveSelf());
    EXPECT_TRUE(rig.cloth->IsContinuousPlaying());
    ASSERT_EQ(CallsOf(*rig.haptics, HapticCall::Kind::Preset).size(), 1u);
    EXPECT_EQ(rig.haptics->Calls().back().preset, Preset::SoftImpact);

    // A second finger takes over when the first lifts: no release yet.
    rig.fingers.Press(1, kScreenCentre + Vector2(100.0f, 0.0f));
    rig.fingers.Release(0);
    rig.world.Step(3);
    EXPECT_TRUE(rig.cloth->IsContinuousPlaying());

    rig.world.StepSeconds(0.3);
    rig.haptics->Clear();
    rig.fingers.Release(1);
    rig.world.Step();
    EXPECT_FALSE(rig.cloth->IsContinuousPlaying());
    EXPECT_TRUE(painter.ActiveSelf()) << "the painter stays on after the release";
    ASSERT_EQ(rig.haptics->Calls().size(), 2u);
    EXPECT_EQ(rig.haptics->Calls()[0].kind, HapticCall::Kind::StopAll);
    EXPECT_EQ(rig.haptics->Calls()[1].preset, Preset::MediumImpact);
}

TEST(ClothExit, PopAndLiftThenShrinkOnceTheLiftEnds) {
    ClothRig rig;
    engine::Transform& t = rig.cloth->transform();
    const Vector3 scale = t.LocalScale();
    const Vector3 start = t.Position();

    rig.cloth->Deactivate();
    EXPECT_FALSE(rig.input->gameObject().ActiveSelf());
    rig.fingers.Drag(0, {10, 10}, {530, 950}, 4);  // the input is off: this moves nothing

    rig.world.Step(7);  // > 0.1 s: the pop is done, the lift under way
    EXPECT_NEAR(t.LocalScale().x, scale.x + 0.01f, 1e-5f);
    EXPECT_GT(t.Position().y, start.y);
    EXPECT_LT(t.Position().y, start.y + 0.1f);
    rig.world.Step(4);  // 11 frames: still lifting, not shrinking
    EXPECT_NEAR(t.LocalScale().y, scale.y + 0.01f, 1e-5f);
    rig.world.Step(3);  // 14 frames: the lift has ended, the shrink has begun
    EXPECT_NEAR(t.Position().y, start.y + 0.1f, 1e-5f);
    EXPECT_LT(t.LocalScale().z, scale.z + 0.01f);
    EXPECT_GT(t.LocalScale().z, 0.0f);
    rig.world.Step(10);  // past 0.2 + 0.15 s
    EXPECT_NEAR(t.LocalScale().x, 0.0f, 1e-6f);
    EXPECT_NEAR(t.Position().x, start.x, 1e-6f);
    EXPECT_NEAR(t.Position().z, start.z, 1e-6f);
}

}  // namespace
}  // namespace game::stickerpeelandclean::test
