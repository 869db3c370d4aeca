/*
 * Assembles the collector and the vacuum as object trees under the caller's root and returns the
 * controller of each. Both builders take the same path: TargetAndModel lays out target, model and
 * body, a lambda fills the body with its working parts and shell, then the animator and the
 * controller are added. References travel outward through captured local variables, which relies
 * on the child lambdas running at once. The vacuum's tree ends up inactive; the collector's stays
 * active with its trigger switched off.
 */
#include "minigames/cheesypuff/CheesyPuffTools.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "minigames/cheesypuff/CheesePuffCollectorController.h"
#include "minigames/cheesypuff/CheesePuffInputs.h"
#include "minigames/cheesypuff/CheeseVacuumController.h"
#include "minigames/shared/scene/DirtyFloor.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolEntrance.h"
#include "minigames/shared/suction/CheesePuffCollector.h"

namespace game::cheesypuff {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Slightly wider than the funnel's rim, whose ring of 0.19 plus tube of 0.03 ends at 0.22, so the
// trigger reaches just past the visible opening.
constexpr float kTriggerRadius = 0.24f;
constexpr float kEntranceDrop = 6.0f;  // the body waits this far above its place, out of the picture
// Gives a painted disc 0.64 across, narrower than the vacuum's 0.78 head, so sideways the cleaned
// strip stays under the head.
constexpr float kPainterRadius = 0.32f;

// The animator sits on the tool's root but moves the object at the path Model/Body, so the names
// given in TargetAndModel must match it. Moving the body leaves the model free to follow the
// target during the entrance.
void AddOpenCloseAnimator(ObjectBuilder& root) {
    root.With<engine::Animator>([](engine::Animator& a) {
        a.SetController(stage::MakeToolEntranceController("Model/Body", kEntranceDrop, {}, "Open", "Close"));
    });
}

// Lines the parts up along x with the mouth at the origin and the rest behind it toward -x: rim at
// -0.01, funnel at -0.12, canister at -0.52, grip at -0.72. The tilt is on the shell alone, so the
// suction objects beside it stay level.
void CollectorShell(ObjectBuilder& shell, engine::Ref<engine::MeshRenderer>& indicator) {
    const Color canister{1.0f, 0.80f, 0.12f}, funnel{0.98f, 0.45f, 0.38f}, grip{0.24f, 0.25f, 0.30f};
    shell.Euler({0.0f, 0.0f, -14.0f});  // the back rises toward the hand
    shell.Child("Funnel", [&](ObjectBuilder& b) {
        b.At({-0.12f, 0.0f, 0.0f})
            .Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Cone(0.2f, 0.28f, 32), funnel, 0.4f));
    });
    shell.Child("Rim", [&](ObjectBuilder& b) {
        b.At({-0.01f, 0.0f, 0.0f})
            .Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Torus(0.19f, 0.03f, 32, 10), Color(1.0f, 1.0f, 1.0f), 0.5f));
    });
    shell.Child("Canister", [&](ObjectBuilder& b) {
        b.At({-0.52f, 0.03f, 0.0f})
            .Euler({0.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Capsule(0.17f, 0.62f, 32, 8), canister, 0.55f));
    });
    shell.Child("Grip", [&](ObjectBuilder& b) {
        b.At({-0.72f, 0.24f, 0.0f})
            .Euler({90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Torus(0.15f, 0.04f, 32, 10), grip, 0.3f));
    });
    shell.Child("Indicator", [&](ObjectBuilder& b) {
        b.At({-0.46f, 0.21f, 0.0f}).Apply(stage::Shape(P::Sphere(0.05f, 20, 12), stage::Unlit(SwitchButtonColors::Off())));
        indicator = engine::Ref<engine::MeshRenderer>(b.Get().GetComponent<engine::MeshRenderer>());
    });
}

// Wand and handle share the -52 degree tilt and lean back toward -z, away from the bumper on the
// +z edge; change both tilts together.
void VacuumShell(ObjectBuilder& shell) {
    const Color head{0.30f, 0.82f, 0.70f}, wand{0.97f, 0.97f, 0.98f}, bumper{0.22f, 0.23f, 0.27f};
    shell.Child("Head", [&](ObjectBuilder& b) {
        b.Apply(stage::Shape(P::RoundedBox({0.78f, 0.12f, 0.32f}, 0.05f), head, 0.45f));
    });
    shell.Child("Bumper", [&](ObjectBuilder& b) {
        b.At({0.0f, -0.03f, 0.15f}).Apply(stage::Shape(P::RoundedBox({0.80f, 0.06f, 0.05f}, 0.02f), bumper, 0.2f));
    });
    shell.Child("Wand", [&](ObjectBuilder& b) {
        b.At({0.0f, 0.55f, -0.42f})
            .Euler({-52.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Cylinder(0.045f, 1.3f, 20), wand, 0.6f));
    });
    shell.Child("Handle", [&](ObjectBuilder& b) {
        b.At({0.0f, 1.08f, -0.84f})
            .Euler({-52.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Capsule(0.07f, 0.34f, 20, 6), head, 0.4f));
    });
}

// Target and model at the start; returns the model's body builder through `body`.
template <class BodyFn>
void TargetAndModel(ObjectBuilder& root, const ToolArea& area, const Vector3& bodyEuler,
                    engine::Ref<engine::Transform>& target, engine::Ref<engine::GameObject>& model,
                    engine::Ref<engine::GameObject>& body, BodyFn&& fillBody) {
    // Target and Model begin at the same point, so the model has no gap to close until the target
    // moves.
    root.Child("Target", [&](ObjectBuilder& b) {
        b.At(area.start);
        target = engine::Ref<engine::Transform>(b.transform());
    });
    root.Child("Model", [&](ObjectBuilder& m) {
        m.At(area.start);
        model = engine::Ref<engine::GameObject>(m.Get());
        m.Child("Body", [&](ObjectBuilder& b) {
            b.Euler(bodyEuler);
            body = engine::Ref<engine::GameObject>(b.Get());
            fillBody(b);
        });
    });
}

}  // namespace

CheesePuffCollectorController& BuildCollector(ObjectBuilder& root, const ToolArea& area,
                                              const engine::Ref<CheesePuffCollectorInputManager>& input) {
    CheesePuffCollectorController* controller = nullptr;
    root.Child(kCollectorName, [&](ObjectBuilder& tool) {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::GameObject> model, body;
        engine::Ref<CheesePuffCollector> collector;
        engine::Ref<engine::MeshRenderer> indicator;
        // The yaw the mover gives at the start (its threshold is x -0.7), so the first frame does
        // not snap.
        const Vector3 startYaw{0.0f, LagFollowMover::YawAt(std::max(area.start.x, -0.7f)), 0.0f};
        TargetAndModel(tool, area, startYaw, target, model, body, [&](ObjectBuilder& b) {
            b.Child("Suction", [&](ObjectBuilder& s) {
                s.At({0.0f, -0.04f, 0.0f});
                s.With<engine::SphereCollider>([](engine::SphereCollider& c) {
                    c.SetIsTrigger(true);
                    c.SetRadius(kTriggerRadius);
                    // Starts disabled although its object is active, so no puff is caught until
                    // the collider is enabled.
                    c.SetEnabled(false);
                });
                // Being kinematic, the body is carried by its transform: gravity and collisions do
                // not move it, yet it still takes part in trigger contacts.
                s.With<engine::Rigidbody>([](engine::Rigidbody& r) {
                    r.SetIsKinematic(true);
                    r.SetUseGravity(false);
                });
                s.With<CheesePuffCollector>(collector);
                // Mouth stays at the suction centre, while Inside lies 0.5 back along -x and 0.1
                // up, within the canister. Both children must exist before SetMagnetPoints, since
                // their lambdas fill these references.
                engine::Ref<engine::Transform> mouth, inside;
                s.Child(kMouthName, [&](ObjectBuilder& p) { mouth = engine::Ref<engine::Transform>(p.transform()); });
                s.Child("Inside", [&](ObjectBuilder& p) {
                    p.At({-0.5f, 0.1f, 0.0f});
                    inside = engine::Ref<engine::Transform>(p.transform());
                });
                collector->SetMagnetPoints(mouth, inside);
            });
            b.Child("Shell", [&](ObjectBuilder& shell) { CollectorShell(shell, indicator); });
        });
        AddOpenCloseAnimator(tool);
        // Added last, when the lambdas above have filled the target, model, body, collector and
        // indicator references it is given.
        tool.With<CheesePuffCollectorController>([&](CheesePuffCollectorController& c) {
            c.SetInputManager(input);
            c.SetTarget(target);
            c.CharacterModel = model;
            c.SetToolBody(body);
            c.SetBounds(area.xMin, area.xMax, area.zMin, area.zMax);
            c.SetCollector(collector);
            c.SetSwitchIndicator(indicator);
            controller = &c;
        });
    });
    return *controller;
}

CheeseVacuumController& BuildVacuum(ObjectBuilder& root, const ToolArea& area, float surfaceTop,
                                    const engine::Ref<CheeseVacuumInputManager>& input) {
    CheeseVacuumController* controller = nullptr;
    root.Child(kVacuumName, [&](ObjectBuilder& tool) {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::GameObject> model, body, paint;
        TargetAndModel(tool, area, Vector3::zero, target, model, body, [&](ObjectBuilder& b) {
            b.Child("Shell", [&](ObjectBuilder& shell) { VacuumShell(shell); });
            b.Child(kPaintObjectName, [&](ObjectBuilder& p) {
                // Cancels the working height so that the painter lies at surfaceTop: with a start
                // y of 0.60 and a surfaceTop of 0.42 the offset is -0.18, and 0.60 - 0.18 = 0.42.
                // This holds while the body is at its resting place, since the animator lifts the
                // painter along with it.
                p.At({0.0f, surfaceTop - area.start.y, 0.0f});
                stage::AddRestorePainter(p, kPainterRadius, 0.7f);
                paint = engine::Ref<engine::GameObject>(p.Get());
                p.Active(false);
            });
        });
        AddOpenCloseAnimator(tool);
        tool.With<CheeseVacuumController>([&](CheeseVacuumController& c) {
            c.SetInputManager(input);
            c.SetTarget(target);
            c.CharacterModel = model;
            c.SetBounds(area.xMin, area.xMax, area.zMin, area.zMax);
            c.SetPaintObject(paint);
            controller = &c;
        });
        // Switches off the whole tool, not just its controller, so it is this object that must be
        // activated to bring the vacuum into play.
        tool.Active(false);
    });
    return *controller;
}

}  // namespace game::cheesypuff
