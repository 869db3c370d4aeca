/*
 * Assembles the kitchen and the dishwasher from primitive shapes and gives the machine its two
 * animations. The clips find what they move by child name under the Machine object, so the names
 * used in MachineController and in BuildMachine have to stay the same. BuildMachine makes the
 * rack's frame, lets the caller fill it, and adds the animator once the children exist.
 * BuildKitchen returns a parent whose children can be placed in world coordinates.
 */
#include "minigames/fitinthedishwasher/DishwasherParts.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::fitinthedishwasher {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

constexpr float kFrontZ = 0.75f;  // the machine's front: the door's hinge line
constexpr float kDoorLength = 0.9f;
constexpr float kRackInZ = 1.45f;  // how far the rack rolls into the tub
const Vector3 kRackSize{1.74f, 0.16f, 1.24f};
const Color kSteel{0.80f, 0.83f, 0.87f};
const Color kWire{0.96f, 0.97f, 0.98f};

// Makes a controller with a resting state and two triggered ones. Both clips move the rack along z
// only and meet at kRackRest.z, so the end of Enter is the start of Exit without a jump; dishes
// under the rack ride along.
std::shared_ptr<engine::AnimatorController> MachineController() {
    auto enter = std::make_shared<engine::AnimationClip>("Dishwasher_Enter");
    enter->SetCurve("Rack", AnimatedProperty::LocalPositionZ,
                    AnimationCurve::EaseInOut(0.0f, kRackInZ, 0.6f, kRackRest.z));
    auto exit = std::make_shared<engine::AnimationClip>("Dishwasher_Exit");
    // Keeps the sparkle switched on for the whole 0.95 s of the exit.
    exit->SetCurve("Sparkle", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 0.95f, 1.0f));
    exit->SetCurve("Rack", AnimatedProperty::LocalPositionZ,
                   AnimationCurve::EaseInOut(0.2f, kRackRest.z, 0.6f, kRackInZ));
    // The door starts at 0.55 s, while the rack is easing through its last 0.05 s, and turns from
    // lying flat to upright.
    exit->SetCurve("DoorHinge", AnimatedProperty::LocalEulerX,
                   AnimationCurve::EaseInOut(0.55f, 0.0f, 0.95f, 90.0f));
    auto controller = std::make_shared<engine::AnimatorController>("Dishwasher");
    controller->AddTrigger("Enter");
    controller->AddTrigger("Exit");
    // Has no clip, so nothing moves until a trigger is set.
    controller->AddState("Idle");
    controller->AddState("Enter", enter);
    controller->AddState("Exit", exit);
    // Can start from whatever state is current, but not from Enter itself, so a repeated trigger
    // does not restart the roll.
    controller->AddAnyStateTransition("Enter").When("Enter").ToSelf(false);
    controller->AddAnyStateTransition("Exit").When("Exit").ToSelf(false);
    return controller;
}

// The capsule stands along y by default: a 90 degree turn about z lays it along x, and one about x
// lays it along z.
void Rod(ObjectBuilder& parent, const std::string& name, const Vector3& at, const Vector3& euler,
         float length, float radius = 0.014f) {
    parent.Child(name, [&](ObjectBuilder& b) {
        b.At(at).Euler(euler).Apply(stage::Shape(P::Capsule(radius, length, 8, 2), kWire, 0.5f));
    });
}

void BuildRackFrame(ObjectBuilder& rack) {
    const float hx = kRackSize.x * 0.5f, hz = kRackSize.z * 0.5f, h = kRackSize.y;
    stage::Piece(rack, "Floor", {0.0f, -0.01f, 0.0f},
                 P::RoundedBox({kRackSize.x, 0.02f, kRackSize.z}, 0.01f, 2), Color(0.56f, 0.66f, 0.78f),
                 0.3f);
    // Five wires at the inner sixths of the depth; 0 and 6 are left out because the rims run along
    // those edges. The first is at -0.62 + 1.24 / 6, about -0.41.
    for (int i = 1; i < 6; ++i) {
        const float z = -hz + kRackSize.z * static_cast<float>(i) / 6.0f;
        Rod(rack, "Wire" + std::to_string(i), {0.0f, 0.012f, z}, {0.0f, 0.0f, 90.0f}, kRackSize.x, 0.008f);
    }
    // The extra 0.03 carries each rim 0.015 past the corner at either end, about one rod radius,
    // so crossing rims close the corner.
    for (float z : {-hz, hz}) Rod(rack, "RimX", {0.0f, h, z}, {0.0f, 0.0f, 90.0f}, kRackSize.x + 0.03f);
    for (float x : {-hx, hx}) Rod(rack, "RimZ", {x, h, 0.0f}, {90.0f, 0.0f, 0.0f}, kRackSize.z + 0.03f);
    for (float x : {-hx, hx})
        for (float z : {-hz, hz}) Rod(rack, "Post", {x, h * 0.5f, z}, {}, h + 0.02f);
    // Tines between the plates (back row) and a ring under each cup and bowl (front row).
    for (int i = 0; i < 5; ++i) {
        // Tines at -0.8, -0.4, 0, 0.4 and 0.8 leave four gaps centred at -0.6, -0.2, 0.2 and 0.6,
        // the same x values as the rings below.
        const float x = -0.8f + 0.4f * static_cast<float>(i);
        for (float z : {0.14f, 0.44f}) Rod(rack, "Tine", {x, 0.11f, z}, {-12.0f, 0.0f, 0.0f}, 0.24f, 0.011f);
    }
    for (int i = 0; i < 4; ++i)
        rack.Child("Ring", [&](ObjectBuilder& b) {
            b.At({-0.6f + 0.4f * static_cast<float>(i), 0.01f, -0.3f})
                .Apply(stage::Shape(P::Torus(0.12f, 0.012f, 28, 6), kWire, 0.5f));
        });
    for (float x : {-hx + 0.12f, hx - 0.12f})
        for (float z : {-hz + 0.1f, hz - 0.1f})
            rack.Child("Wheel", [&](ObjectBuilder& b) {
                // Turned so that the axle lies along x and the wheel faces the rack's direction of
                // travel.
                b.At({x, -0.06f, z})
                    .Euler({0.0f, 0.0f, 90.0f})
                    .Apply(stage::Shape(P::Cylinder(0.05f, 0.03f, 16), Color(0.3f, 0.32f, 0.36f), 0.3f));
            });
}

}  // namespace

engine::Transform& BuildKitchen(ObjectBuilder& root) {
    engine::Transform* outside = nullptr;
    root.Child("Kitchen", [&](ObjectBuilder& k) {
        stage::Piece(k, "Floor", {0.0f, -0.05f, 0.5f}, P::Box({6.0f, 0.1f, 6.0f}), Color(0.93f, 0.88f, 0.80f),
                     0.15f);
        // The grooves rise 0.004 above the floor's upper face at y 0; level with it they would
        // flicker or vanish.
        for (int i = -3; i <= 3; ++i)
            stage::Piece(k, "Groove", {0.55f * static_cast<float>(i), 0.002f, -0.6f},
                         P::Box({0.015f, 0.004f, 2.6f}), Color(0.84f, 0.78f, 0.70f), 0.1f);
        stage::Piece(k, "Wall", {0.0f, 1.8f, 2.62f}, P::Box({6.0f, 3.6f, 0.1f}), Color(0.62f, 0.82f, 0.96f),
                     0.3f);
        for (float x : {-1.55f, 1.55f}) {
            // The front is at 1.7 - 0.95 = 0.75, flush with the machine's kFrontZ.
            stage::Piece(k, "Cabinet", {x, 0.47f, 1.7f}, P::RoundedBox({1.3f, 0.94f, 1.9f}, 0.03f, 3),
                         Color(0.62f, 0.88f, 0.78f), 0.3f);
            stage::Piece(k, "Knob", {x + (x < 0.0f ? 0.45f : -0.45f), 0.8f, 0.73f}, P::Sphere(0.04f, 12, 8),
                         Color(0.98f, 0.82f, 0.36f), 0.6f);
        }
        k.Child("Worktop", [&](ObjectBuilder& w) {
            // Lowered by half its thickness of 0.08, which puts the upper face exactly at
            // kWorktopTop.
            w.At({0.0f, kWorktopTop - 0.04f, 1.66f})
                .Apply(stage::Shape(P::RoundedBox({4.4f, 0.08f, 1.9f}, 0.03f, 3), Color(0.86f, 0.68f, 0.48f),
                                    0.35f));
            w.Child("Outside", [&](ObjectBuilder& o) {
                // Cancels the worktop's own offset, so the spots can use world positions. This
                // holds while the worktop is not turned or scaled and the root is at the origin.
                o.At(-w.transform().LocalPosition());
                outside = &o.transform();
            });
        });
    });
    return *outside;
}

// `rack` is written while the Rack child is being built, after `fillRack` has run, so the callback
// must use its own argument and not that pointer.
engine::Animator& BuildMachine(ObjectBuilder& root, engine::Transform*& rack,
                               const std::function<void(ObjectBuilder& rack)>& fillRack) {
    engine::Animator* animator = nullptr;
    root.Child("Machine", [&](ObjectBuilder& m) {
        stage::Piece(m, "Tub", {0.0f, 0.47f, kFrontZ + 0.7f}, P::Box({1.9f, 0.94f, 1.4f}),
                     Color(0.70f, 0.74f, 0.79f), 0.6f);
        stage::Piece(m, "Inside", {0.0f, 0.47f, kFrontZ + 0.02f}, P::Box({1.76f, 0.8f, 0.02f}),
                     Color(0.52f, 0.56f, 0.62f), 0.6f);
        stage::Piece(m, "ControlStrip", {0.0f, 0.9f, kFrontZ - 0.01f},
                     P::RoundedBox({1.9f, 0.08f, 0.04f}, 0.015f, 2), Color(0.28f, 0.31f, 0.36f), 0.5f);
        m.Child("Light", [](ObjectBuilder& b) {
            b.At({0.7f, 0.9f, kFrontZ - 0.035f})
                .Apply(stage::Shape(P::Sphere(0.022f, 12, 8), stage::Unlit(Color(0.4f, 1.0f, 0.6f))));
        });
        // An empty pivot on the hinge line. The door hangs from it half its length forward, so
        // turning the pivot swings the door about its rear edge and not about its middle.
        m.Child("DoorHinge", [](ObjectBuilder& h) {
            h.At({0.0f, 0.1f, kFrontZ});
            h.Child("Door", [](ObjectBuilder& d) {
                d.At({0.0f, 0.0f, -kDoorLength * 0.5f})
                    .Apply(stage::Shape(P::RoundedBox({1.86f, 0.06f, kDoorLength}, 0.025f, 3), kSteel, 0.6f));
                d.Child("Handle", [](ObjectBuilder& b) {
                    // Sits under the folded door, which becomes the outer side once the door
                    // stands up.
                    b.At({0.0f, -0.05f, -kDoorLength * 0.5f + 0.06f})
                        .Euler({0.0f, 0.0f, 90.0f})
                        .Apply(
                            stage::Shape(P::Capsule(0.025f, 0.9f, 10, 2), Color(0.28f, 0.31f, 0.36f), 0.7f));
                });
            });
        });
        m.Child("Rack", [&](ObjectBuilder& r) {
            r.At(kRackRest);
            BuildRackFrame(r);
            fillRack(r);
            rack = &r.transform();
        });
        // A child of the machine and not of the rack, so the burst stays in place while the rack
        // rolls in.
        m.Child("Sparkle", [](ObjectBuilder& b) {
            stage::SparkleBurst(b, kRackRest + Vector3(0.0f, 0.3f, 0.0f), 0.35f);
        });
        animator = &m.Get().AddComponent<engine::Animator>();
        animator->SetController(MachineController());
    });
    return *animator;
}

}  // namespace game::fitinthedishwasher
