// The toilet's two tools through their d-pads and pinned counts: the cleaner bottle's stage ends at
// once at its done count or on a release after its release count (never on a count of 0), once,
// and its squirt stops with it; it steers in world x and z; it buzzes every 0.45 s while
// squirting. The brush turns by its unbounded ratio, finishes at its done count with the finger
// down or on a release past its release count, and pulses every 0.25 s while scrubbing.

#include <gtest/gtest.h>

#include <vector>

#include "engine/paint/ChangeCounter.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/shared/hose/HoseInputManager.h"
#include "minigames/toiletcleaning/GlimmexController.h"
#include "minigames/toiletcleaning/ToiletBrushController.h"
#include "minigames/toiletcleaning/ToiletBrushInputManager.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"

namespace game::toiletcleaning {
namespace {

using engine::HapticPatterns;
using engine::Vector2;
using engine::Vector3;

engine::ChangeCounter& PinnedCounter(int count) {
    auto& counter = engine::GameObject::Create("Counter").AddComponent<engine::ChangeCounter>();
    if (count != 0) counter.SetFixedCount(count);
    return counter;
}

struct Bottle {
    explicit Bottle(int count = 0) : counter(PinnedCounter(count)) {
        auto& go = engine::GameObject::Create("Glimmex");
        go.transform().SetPosition({0.0f, 8.0f, 0.0f});
        squirt = &go.AddComponent<engine::ParticleSystem>();
        squirt->Emission().rateOverTime = 0.0f;
        painter = &engine::GameObject::Create("SquirtSpot");
        painter->SetActive(false);
        glimmex = &go.AddComponent<GlimmexController>();
        glimmex->Counter = engine::Ref<engine::ChangeCounter>(counter);
        glimmex->SetInputManager(input);
        glimmex->SetSquirt(*squirt);
        glimmex->SetSquirtPainter(*painter);
        glimmex->MaxX = 2.0f;
        glimmex->MaxZ = 3.0f;
        jobDone = glimmex->JobDone.Subscribe([this] { ++raised; });
        rig.world.Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rig.world.Step();
    }

    test::ToolTestRig rig;
    HoseInputManager& input = rig.MakeSurfaceWith<HoseInputManager>();
    engine::ChangeCounter& counter;
    GlimmexController* glimmex = nullptr;
    engine::ParticleSystem* squirt = nullptr;
    engine::GameObject* painter = nullptr;
    engine::Subscription jobDone;
    int raised = 0;
};

TEST(GlimmexController, TheStageEndsAtItsCountsOnce) {
    struct Case {
        const char* name;
        int count;
        bool release;
        int raisedWhileDown;
        int raisedAfterRelease;
    };
    const std::vector<Case> cases = {
        {"a count of 0 never ends the stage, not even on a release", 0, true, 0, 0},
        {"one above the done count: the stage goes on", 200001, false, 0, 0},
        {"the done count ends it at once, the finger still down", 200000, true, 1, 1},
        {"at the release count a release ends it", 225000, true, 0, 1},
        {"one above the release count a release does nothing", 225001, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bottle bottle(c.count);
        bottle.rig.fingers.Press(0, {270.0f, 300.0f});
        bottle.Frames(5);
        EXPECT_EQ(bottle.raised, c.raisedWhileDown);
        if (c.release) {
            bottle.rig.fingers.Release(0);
            bottle.Frames(2);
            // A second touch and lift after the end changes nothing.
            bottle.rig.fingers.Press(0, {270.0f, 300.0f});
            bottle.Frames(2);
            bottle.rig.fingers.Release(0);
            bottle.Frames(2);
        }
        EXPECT_EQ(bottle.raised, c.raisedAfterRelease);
        EXPECT_EQ(bottle.glimmex->IsStageFinished(), c.raisedAfterRelease == 1);
    }
}

// The stage ending under a held finger: the input is hidden at the switch, so no release comes;
// the squirt stops by itself instead of painting on while the bottle leaves.
TEST(GlimmexController, TheSquirtStopsWhenTheStageEndsUnderAHeldFinger) {
    Bottle bottle(210000);
    bottle.rig.fingers.Press(0, {270.0f, 300.0f});
    bottle.Frames(2);
    EXPECT_EQ(bottle.squirt->Emission().rateOverTime.constantMax, GlimmexController::kSquirtRate);
    EXPECT_TRUE(bottle.painter->ActiveSelf());
    bottle.counter.SetFixedCount(200000);
    bottle.Frames(1);
    ASSERT_EQ(bottle.raised, 1);
    EXPECT_EQ(bottle.squirt->Emission().rateOverTime.constantMax, 0.0f);
    EXPECT_FALSE(bottle.painter->ActiveSelf());
    EXPECT_FALSE(bottle.glimmex->IsSquirting());
}

TEST(GlimmexController, SteersInWorldXAndZAndSquirtsWhileTheFingerIsDown) {
    Bottle bottle(250000);
    bottle.rig.fingers.Press(0, {200.0f, 300.0f});
    bottle.Frames(1);
    EXPECT_EQ(bottle.rig.Presets(HapticPatterns::PresetType::HeavyImpact), 1);
    EXPECT_TRUE(bottle.painter->ActiveSelf());
    // Half a radius (135 px) right and a quarter up: x = 2 * 0.5, z = 3 * 0.25, height kept.
    bottle.rig.fingers.Move(0, {335.0f, 367.5f});
    bottle.Frames(20);
    bottle.rig.fingers.Release(0);
    bottle.Frames(1);
    EXPECT_EQ(bottle.rig.Presets(HapticPatterns::PresetType::MediumImpact), 1);
    EXPECT_FALSE(bottle.painter->ActiveSelf());
    EXPECT_EQ(bottle.squirt->Emission().rateOverTime.constantMax, 0.0f);
    bottle.Frames(40);
    const Vector3 at = bottle.glimmex->transform().Position();
    EXPECT_NEAR(at.x, 1.0f, 0.01f);
    EXPECT_NEAR(at.z, 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(at.y, 8.0f);
}

// The buzz timer runs with no finger down too: a touch 0.2 s after start buzzes 0.25 s into the
// touch (at 0.45 s on the timer), then every 0.45 s. (A buzz within 0.2 s of the touch's impact
// would be dropped by the haptics' cooldown.)
TEST(GlimmexController, BuzzesEveryFortyFiveHundredthsWhileSquirting) {
    Bottle bottle(250000);
    bottle.rig.world.StepSeconds(0.2);
    bottle.rig.fingers.Press(0, {200.0f, 300.0f});
    bottle.Frames(1);
    bottle.rig.world.StepSeconds(0.3);
    EXPECT_EQ(bottle.rig.Presets(HapticPatterns::PresetType::Failure), 1);
    bottle.rig.world.StepSeconds(0.45);
    EXPECT_EQ(bottle.rig.Presets(HapticPatterns::PresetType::Failure), 2);
}

struct Brush {
    explicit Brush(int count = 0) : counter(PinnedCounter(count)) {
        auto& go = engine::GameObject::Create("Brush");
        painter = &engine::GameObject::Create("BrushPainter", &go.transform());
        painter->SetActive(false);
        brush = &go.AddComponent<ToiletBrushController>();
        brush->Counter = engine::Ref<engine::ChangeCounter>(counter);
        brush->SetInputManager(input);
        brush->SetPainter(*painter);
        rig.world.Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rig.world.Step();
    }

    test::ToolTestRig rig;
    ToiletBrushInputManager& input = rig.MakeSurfaceWith<ToiletBrushInputManager>();
    engine::ChangeCounter& counter;
    ToiletBrushController* brush = nullptr;
    engine::GameObject* painter = nullptr;
};

TEST(ToiletBrushController, FinishesAtItsCounts) {
    struct Case {
        const char* name;
        int count;
        bool finishedWhileDown;
        bool finishedAfterRelease;
    };
    const std::vector<Case> cases = {
        {"the release count itself: a release does nothing", 243499, false, false},
        {"one texel more: a release finishes", 243500, false, true},
        {"the done count finishes with the finger still down", 245600, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Brush brush(100);
        brush.rig.fingers.Press(0, {100.0f, 300.0f});
        brush.Frames(1);
        EXPECT_TRUE(brush.painter->ActiveSelf());
        brush.counter.SetFixedCount(c.count);
        brush.Frames(2);
        EXPECT_EQ(brush.brush->IsGameFinished(), c.finishedWhileDown);
        brush.rig.fingers.Release(0);
        brush.Frames(2);
        EXPECT_EQ(brush.brush->IsGameFinished(), c.finishedAfterRelease);
    }
}

// Two and a half radii to the right (the centre stays) turn the brush two and a half times:
// 897.5 degrees of yaw at a pitch of -20. Once finished it leaves to the right and turns no more.
TEST(ToiletBrushController, TurnsByTheUnboundedRatioAndLeavesWhenFinished) {
    Brush brush(100);
    brush.brush->transform().SetPosition({0.0f, 7.425f, -2.5f});
    brush.rig.fingers.Press(0, {60.0f, 300.0f});
    brush.Frames(1);
    brush.rig.fingers.Move(0, {510.0f, 300.0f});
    brush.Frames(1);
    const engine::Quaternion expected = engine::Quaternion::Euler({-20.0f, 897.5f, 0.0f});
    EXPECT_NEAR(engine::Quaternion::Angle(brush.brush->transform().Rotation(), expected), 0.0f, 0.05f);

    brush.counter.SetFixedCount(245600);
    brush.Frames(1);
    ASSERT_TRUE(brush.brush->IsGameFinished());
    brush.rig.fingers.Move(0, {150.0f, 300.0f});
    brush.rig.world.StepSeconds(0.6);
    EXPECT_NEAR(engine::Quaternion::Angle(brush.brush->transform().Rotation(), expected), 0.0f, 0.05f);
    EXPECT_NEAR(brush.brush->transform().Position().x, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(brush.brush->transform().Position().y, 7.425f);
}

TEST(ToiletBrushController, PulsesEveryQuarterSecondWhileScrubbing) {
    Brush brush(100);
    const auto transients = [&brush] {
        int n = 0;
        for (const engine::HapticCall& call : brush.rig.haptics->Calls())
            if (call.kind == engine::HapticCall::Kind::Transient) ++n;
        return n;
    };
    brush.rig.world.StepSeconds(0.5);
    EXPECT_EQ(transients(), 0);
    brush.rig.fingers.Press(0, {100.0f, 300.0f});
    brush.Frames(2);
    EXPECT_EQ(transients(), 1);
    brush.rig.world.StepSeconds(0.3);
    EXPECT_EQ(transients(), 2);
}

}  // namespace
}  // namespace game::toiletcleaning
