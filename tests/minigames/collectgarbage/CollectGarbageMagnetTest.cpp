// The leaf game's magnets and broom on a small fixture: the pull as a table, a leaf counted once
// by the base, the counters' events against the number of leaves, the pull only on every third
// frame, the broom magnet's 2-unit rule and latched leaf particles, and the broom's haptics at
// most once per half second.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/input/DragInputHandler.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/collectgarbage/CollectLeavesBroomMover.h"
#include "minigames/collectgarbage/Magnets.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"
#include "tests/support/MathAssertions.h"

namespace game::collectgarbage {
namespace {

using engine::Vector3;

// The condition is tested before each 0.02 s step and once more after the last, so a change made
// by the final step still counts. A condition that already holds returns at once without moving
// the world. Callers clear old events first, or the wait would end immediately.
bool RunUntil(engine::test::TestWorld& world, const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
        if (done()) return true;
        world.Step(1, 0.02);
    }
    return done();
}

// The force is the unit direction to the target times F, plus F / 2 straight up. Without realism
// the distance and both radii have no effect: targets 3 and 4 units away each get the full F. In
// the last row the target is directly overhead, so both parts add up to 10 + 5 = 15. Realism
// scales only the directed part, to about 15.8 in the third row, and leaves the lift at 25.
TEST(CollectGarbagePull, AttractsUpAndTowardTheTargetWithItsForce) {
    struct Case {
        Vector3 body, target;
        float force, inner, outer;
        bool realism;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {3, 0, 0}, 500, 2.5f, 3.5f, false, {500, 250, 0}},
        {{0, 0, 0}, {0, 0, -4}, 50, 0.75f, 1.9f, false, {0, 25, -50}},
        // realism: k = |d - (2 ri + ro)| / ro * F = |4 - 3.4| / 1.9 * 50
        {{0, 0, 0}, {0, 0, 4}, 50, 0.75f, 1.9f, true, {0, 25, 0.6f / 1.9f * 50}},
        {{1, 0, 1}, {1, 3, 1}, 10, 0.5f, 1.0f, false, {0, 15, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "force " << c.force << (c.realism ? " realism" : ""));
        engine::test::ExpectNear(PullForce(c.body, c.target, c.force, c.inner, c.outer, c.realism),
                                 c.expected, 1e-3f);
    }
}

// A ground, a base with its trigger at the origin, and leaves.
struct BaseScene {
    // The ground box is 0.5 high and centred at -0.25, which puts its top at y = 0. The base's
    // trigger radius equals its OuterRadius of 1.5, so a leaf is touched when it enters the range
    // of the pull.
    BaseScene() {
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.25f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({40, 0.5f, 40});
        engine::GameObject& b = engine::GameObject::Create("Base");
        auto& trigger = b.AddComponent<engine::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(1.5f);
        base = &b.AddComponent<CollectLeavesBaseMagnet>();
        base->SetMagnetForce(40);
        base->InnerRadius = 0.45f;
        base->OuterRadius = 1.5f;
        // The three handlers write to one list, so a test can check the order of the events as
        // well as their number. They capture this, so a BaseScene must stay where it was built and
        // not be copied or moved.
        base->LeafCollected.Subscribe(b, [this] { events.push_back("leaf"); });
        base->LastFiveCollected.Subscribe(b, [this] { events.push_back("last five"); });
        base->AllCollected.Subscribe(b, [this] { events.push_back("all"); });
    }

    // Leaves are placed at y = 0.03 by the tests. With a height of 0.05 their underside starts
    // 0.005 above the ground, so they settle without a noticeable drop.
    Collectibles& Leaf(const Vector3& at) {
        engine::GameObject& go = engine::GameObject::Create("Leaf");
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider>().SetSize({0.38f, 0.05f, 0.24f});
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.SetDrag(2.5f);
        auto& leaf = go.AddComponent<Collectibles>();
        leaf.Initialize();
        return leaf;
    }

    // As a member the rig is ready before the constructor body runs, which creates its objects in
    // the rig's world.
    test::ToolTestRig rig;
    CollectLeavesBaseMagnet* base = nullptr;
    std::vector<std::string> events;
};

// Touching and arriving are separate steps. The counter, the layer change and the haptic belong to
// the first touch of the trigger, even while Enable is false. The events belong to reaching the
// centre, which needs the pull.
TEST(CollectLeavesBaseMagnet, CountsEachLeafOnceWhenItTouchesAndEndsWithTheFirstArrivalAfterAllTouched) {
    BaseScene s;
    Collectibles& near = s.Leaf({1.0f, 0.03f, 0});
    Collectibles& far = s.Leaf({6.0f, 0.03f, 0});
    s.base->Initialize(2);
    s.rig.world.Step(10, 0.02);
    EXPECT_EQ(s.base->CollectibleCounter(), 1);
    EXPECT_EQ(near.gameObject().Layer(), kCollectedLeafLayer);
    EXPECT_EQ(far.gameObject().Layer(), 0);
    EXPECT_TRUE(s.events.empty()) << "not pulled before the broom's first touch";
    EXPECT_EQ(s.rig.haptics->Calls().size(), 1u) << "one heavy impact for the one leaf";

    // Enabled: the near leaf is pulled to the centre; with one of two touched, it is among the
    // last five.
    s.base->Enable = true;
    // One of two leaves is still untouched, which is within five, so "last five" follows the first
    // arrival. It must not come again when the second leaf arrives.
    ASSERT_TRUE(RunUntil(
        s.rig.world, [&] { return !s.events.empty(); }, 5.0));
    EXPECT_EQ(s.events, (std::vector<std::string>{"leaf", "last five"}));
    EXPECT_TRUE(near.Rigidbody()->IsKinematic());
    EXPECT_EQ(s.base->CollectibleCounter(), 1) << "counted once, however long it stays";

    // The second leaf arrives: every leaf has touched, so the first to reach the centre ends it.
    s.events.clear();
    // The leaf is set down about 1.04 units from the centre, inside the 1.5 trigger. It must be
    // counted as a new touch before its arrival can raise "all".
    far.transform().SetPosition({1.0f, 0.03f, 0.3f});
    ASSERT_TRUE(RunUntil(
        s.rig.world, [&] { return !s.events.empty(); }, 5.0));
    EXPECT_EQ(s.events, (std::vector<std::string>{"leaf", "all"}));
    EXPECT_EQ(s.base->CollectibleCounter(), 2);
}

TEST(CollectLeavesBaseMagnet, PullsOnlyOnEveryThirdFrame) {
    BaseScene s;
    Collectibles& leaf = s.Leaf({1.3f, 0.03f, 0});
    // With gravity off, the only thing that can raise the upward velocity is the lift in the pull,
    // so a rise in y marks a frame with a pull.
    leaf.Rigidbody()->SetUseGravity(false);
    s.base->Initialize(5);
    // The leaf is registered while the magnet is still disabled, so the loop below measures the
    // pull alone and not the first contact.
    s.rig.world.Step(2, 0.02);
    ASSERT_EQ(s.base->CurrentCollectibles().size(), 1u);
    s.base->Enable = true;
    for (int i = 0; i < 9; ++i) {
        const Vector3 before = leaf.Rigidbody()->Velocity();
        // The count is read before the step, so the frame about to run has the next number. Nine
        // frames in a row hold exactly three multiples of 3, wherever the count starts.
        const std::int64_t frame = engine::Time::FrameCount() + 1;
        s.rig.world.Step(1, 0.02);
        const bool pulled = leaf.Rigidbody()->Velocity().y > before.y + 1e-3f;
        EXPECT_EQ(pulled, frame % 3 == 0) << "frame " << frame;
    }
}

TEST(CollectLeavesBroomMagnet, TakesLeavesBeyondTwoUnitsAndLatchesTheLeafParticles) {
    test::ToolTestRig rig;
    engine::GameObject& b = engine::GameObject::Create("Broom");
    auto& field = b.AddComponent<engine::SphereCollider>();
    field.SetIsTrigger(true);
    // Both leaves lie inside the 3.2 field, at 1.5 and 2.8 units, so only the 2-unit rule can tell
    // them apart.
    field.SetRadius(3.2f);
    auto& body = b.AddComponent<engine::Rigidbody>();
    // A kinematic body is not moved by forces or contacts, so the broom stays at the origin and a
    // leaf's distance from it is simply the length of its position.
    body.SetIsKinematic(true);
    auto& mover = b.AddComponent<CollectLeavesBroomMover>();
    auto& magnet = b.AddComponent<CollectLeavesBroomMagnet>();
    magnet.magnetForce = 8;
    magnet.Initialize();
    EXPECT_TRUE(magnet.IsEnabled());

    const auto leafAt = [](const Vector3& at) -> Collectibles& {
        engine::GameObject& go = engine::GameObject::Create("Leaf");
        go.transform().SetPosition(at);
        go.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        go.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        auto& leaf = go.AddComponent<Collectibles>();
        leaf.Initialize();
        return leaf;
    };
    leafAt({1.5f, 0, 0});
    Collectibles& far = leafAt({0, 0, 2.8f});
    rig.world.Step(2, 0.02);
    ASSERT_EQ(magnet.CurrentCollectibles().size(), 1u) << "the leaf within 2 units is not taken";
    EXPECT_EQ(magnet.CurrentCollectibles()[0].Get(), &far);
    rig.world.Step(3, 0.02);
    EXPECT_TRUE(mover.PlaysHairParticle());

    // Pulled in within 2 units, it is dropped; the particles stay on.
    ASSERT_TRUE(RunUntil(
        rig.world, [&] { return magnet.CurrentCollectibles().empty(); }, 5.0));
    EXPECT_LE(far.transform().Position().Magnitude(), kBroomReach + 0.2f);
    rig.world.Step(6, 0.02);
    EXPECT_TRUE(mover.PlaysHairParticle());
}

TEST(CollectLeavesBroomMover, VibratesAtMostOncePerHalfSecondWhileDragged) {
    test::ToolTestRig rig;
    auto& input = rig.MakeSurfaceWith<DragInputHandler>();
    engine::GameObject& cam = engine::GameObject::Create("Camera");
    // The camera is pitched to look straight down, so a finger moving right on the screen drags
    // the broom along world x.
    cam.transform().SetEulerAngles({90, 0, 0});
    auto& camera = cam.AddComponent<engine::Camera>();
    engine::GameObject& b = engine::GameObject::Create("Broom");
    b.transform().SetPosition({0, -9.85f, 0});
    b.AddComponent<engine::BoxCollider>();
    auto& body = b.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& broom = b.AddComponent<CollectLeavesBroomMover>();
    broom.SetRigidbody(&body);
    broom.SetCamera(&camera);
    broom.SetInputManager(&input);
    broom.Initialize();
    rig.world.Step();

    rig.fingers.Press(0, {270, 480});
    rig.world.Step(14);  // past the haptics lock of the press
    // Whatever the press itself played is dropped here, so the count below covers the drags only.
    rig.haptics->Clear();
    for (int i = 1; i <= 60; ++i) rig.fingers.Move(0, {270.0f + 2.0f * static_cast<float>(i), 480});
    rig.world.Step(61);  // one second of drags at 60 frames a second
    // Pulses at least half a second apart fit into this one second at most three times, near 0,
    // 0.5 and 1.0 s. Without the limit, sixty moves could give up to sixty calls. The lower bound
    // shows that the vibration repeats and does not stop after the first.
    EXPECT_GE(rig.haptics->Calls().size(), 2u);
    EXPECT_LE(rig.haptics->Calls().size(), 3u);
    EXPECT_GT(body.Velocity().x, 0.0f) << "the drags move the broom";
}

}  // namespace
}  // namespace game::collectgarbage
