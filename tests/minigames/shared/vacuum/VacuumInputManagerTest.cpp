// The vacuum relay through the event system: which finger's press, drag and release reach the
// tool with multi-touch on and off, DeltaX without listeners; and the trail recolouring.

#include "minigames/shared/vacuum/VacuumInputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/shared/vacuum/VacuumParticleController.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"
#include "tests/support/MathAssertions.h"

namespace game {
namespace {

struct Relay {
    explicit Relay(bool multiTouch) {
        input.SetMultiTouchSupport(multiTouch);
        rig.world.Step();
        drag = input.OnDrag.Subscribe([this](const PointerEventPtr& e) {
            trace.push_back("drag " + std::to_string(e->pointerId) + " dx " +
                            std::to_string(static_cast<int>(e->delta.x)));
        });
        selected = input.OnSelected.Subscribe([this](const PointerEventPtr&) { trace.push_back("selected"); });
        released = input.OnReleased.Subscribe([this](const PointerEventPtr&) { trace.push_back("released"); });
    }

    test::ToolTestRig rig;
    VacuumInputManager& input = rig.MakeSurfaceWith<VacuumInputManager>();
    std::vector<std::string> trace;
    engine::Subscription drag, selected, released;
};

TEST(VacuumInputManager, MultiTouchIsOnByDefault) {
    test::ToolTestRig rig;
    auto& input = rig.MakeSurfaceWith<VacuumInputManager>();
    rig.world.Step();
    EXPECT_TRUE(input.MultiTouchSupport);
}

TEST(VacuumInputManager, RoutingOfTwoFingers) {
    struct Case {
        bool multiTouch;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // The second finger neither moves nor releases the tool; it takes over when the first
        // lifts, without a release or a new press; the tool is released when the last lifts.
        {true, {"selected", "drag 0 dx 10", "drag 1 dx 20", "released"}},
        // Only the first finger is routed; the second stays ignored after the first lifts.
        {false, {"selected", "drag 0 dx 10", "released"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch on" : "multi-touch off");
        Relay r(c.multiTouch);
        auto& f = r.rig.fingers;
        f.Press(0, {100, 500});
        f.Move(0, {110, 500});
        r.rig.world.Step(2);
        f.Press(1, {300, 500});
        f.Move(1, {330, 500});  // the other finger's drag
        r.rig.world.Step(2);
        f.Release(0);  // the routed finger lifts while the other stays down
        r.rig.world.Step();
        f.Move(1, {350, 500});
        f.Release(1);
        r.rig.world.Step(2);
        EXPECT_EQ(r.trace, c.expected);
    }
}

TEST(VacuumInputManager, DeltaXIsKeptWithoutListenersAndAfterRelease) {
    test::ToolTestRig rig;
    auto& input = rig.MakeSurfaceWith<VacuumInputManager>();
    rig.world.Step();
    rig.fingers.Press(0, {100, 500});
    rig.fingers.Move(0, {75, 540});
    rig.fingers.Release(0);
    rig.world.Step(3);
    EXPECT_EQ(input.DeltaX, -25.0f);
}

TEST(VacuumParticleController, TrailsTakeTheDirtyOrCleanPair) {
    engine::test::TestWorld world;
    auto& controller = engine::GameObject::Create("Trails").AddComponent<VacuumParticleController>();
    controller.DirtyColors.TrailColors = {engine::Color(0.4f, 0.3f, 0.2f, 1),
                                          engine::Color(0.5f, 0.4f, 0.1f, 1)};
    controller.CleanColors.TrailColors = {engine::Color(0.8f, 0.9f, 1, 1), engine::Color(1, 1, 1, 1)};
    auto& a = engine::GameObject::Create("A").AddComponent<engine::ParticleSystem>();
    auto& b = engine::GameObject::Create("B").AddComponent<engine::ParticleSystem>();
    auto& gone = engine::GameObject::Create("Gone").AddComponent<engine::ParticleSystem>();
    const std::vector<engine::Ref<engine::ParticleSystem>> systems{&a, &gone, &b};
    engine::Object::DestroyImmediate(gone.gameObject());

    controller.SwitchToDirty(systems);
    for (engine::ParticleSystem* system : {&a, &b}) {
        const engine::MinMaxGradient& colour = system->Trails().colorOverLifetime;
        EXPECT_EQ(colour.mode, engine::ParticleSystemGradientMode::TwoColors);
        engine::test::ExpectNear(colour.colorMin, controller.DirtyColors.TrailColors.Min);
        engine::test::ExpectNear(colour.colorMax, controller.DirtyColors.TrailColors.Max);
    }
    controller.SwitchToClean({&b});
    engine::test::ExpectNear(b.Trails().colorOverLifetime.colorMin, controller.CleanColors.TrailColors.Min);
    engine::test::ExpectNear(b.Trails().colorOverLifetime.colorMax, controller.CleanColors.TrailColors.Max);
    // systems not in the list keep theirs
    engine::test::ExpectNear(a.Trails().colorOverLifetime.colorMax, controller.DirtyColors.TrailColors.Max);
}

}  // namespace
}  // namespace game
