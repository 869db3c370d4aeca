/*
 * Assembles the hose and the vacuum from primitive shapes and wires their controllers to the
 * parts. Each build function creates the tool's object under the level, fills it through nested
 * callbacks and returns the controller it added. The layouts supply positions, reach and bounds,
 * while the proportions of the models are fixed here. Both returns dereference a pointer set
 * inside a callback, so they rely on Child having run it by then.
 */
#include "minigames/deepcleaning/DeepCleaningTools.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "minigames/deepcleaning/VacuumController.h"
#include "minigames/shared/scene/DirtyFloor.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::deepcleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

const Color kGunYellow{1.0f, 0.80f, 0.10f};
const Color kCharcoal{0.22f, 0.23f, 0.27f};
const Color kFoamWhite{0.98f, 0.97f, 1.0f};
const Color kVacuumCoral{1.0f, 0.42f, 0.36f};
const Color kVacuumWhite{0.97f, 0.97f, 0.98f};
const Color kOnGreen{0.35f, 1.0f, 0.55f};
// The jet's trigger, the foam's origin and the pivot of the model's turn all use this value. The
// barrel and tip in BuildGun have their own numbers, so a new muzzle distance means moving them
// too.
constexpr float kMuzzle = 0.55f;               // the gun's muzzle, ahead of its grip along the aim
constexpr float kPutAwayLift = 6.0f;           // how far the put-away clip lifts the gun (its local up)
constexpr float kPutAwaySide = 6.0f;           // and moves it to the right, out of the picture
const Vector3 kGunTurn{-28.0f, -38.0f, 0.0f};  // the gun model's turn off the aim (degrees)

// The hose's animator: enabled when the hose is put away, it plays "PutAway" (the gun lifts out
// of the picture to the upper right in 0.6 s) and then rests in "Away".
std::shared_ptr<const engine::AnimatorController> PutAwayController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    // The curves find their object by the name "Gun", which has to match the child made in
    // BuildHose. They start at 0, where that child is built, so the gun leaves without a jump.
    auto lift = std::make_shared<engine::AnimationClip>("Hose_PutAway");
    lift->SetCurve("Gun", AnimatedProperty::LocalPositionY,
                   AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, kPutAwayLift));
    lift->SetCurve("Gun", AnimatedProperty::LocalPositionX,
                   AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, kPutAwaySide));
    // Holds the end values of the first clip, so the gun stays where the lift left it. Both curves
    // are constant, so looping this 0.1 s clip shows no movement.
    auto away = std::make_shared<engine::AnimationClip>("Hose_Away");
    away->SetCurve("Gun", AnimatedProperty::LocalPositionY,
                   AnimationCurve::Constant(0.0f, 0.1f, kPutAwayLift));
    away->SetCurve("Gun", AnimatedProperty::LocalPositionX,
                   AnimationCurve::Constant(0.0f, 0.1f, kPutAwaySide));
    auto c = std::make_shared<engine::AnimatorController>("HosePutAway");
    // An exit time of 1 lets the lift play to its end, 0.6 s, before the resting state takes over.
    c->AddState("PutAway", lift).AddTransition("Away").ExitTime(1.0f);
    c->AddState("Away", away).loop = true;
    return c;
}

// Speed is derived from reach and lifetime, so the foam ends near the wanted distance. Speed times
// lifetime lies between 0.28/0.36 and 0.36/0.28 of reach: for a reach of 4, speeds run from about
// 11.1 to 14.3 and distances from about 3.1 to 5.1. Changing the lifetimes means changing the
// divisors with them.
engine::ParticleSystem& AddFoamJet(ObjectBuilder& b, float reach) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.loop = true;
    main.startLifetime = engine::MinMaxCurve(0.28f, 0.36f);
    main.startSpeed = engine::MinMaxCurve(reach / 0.36f, reach / 0.28f);
    main.startSize = engine::MinMaxCurve(0.08f, 0.18f);
    main.startColor = engine::MinMaxGradient(kFoamWhite, Color(0.86f, 0.94f, 1.0f));
    // In world space, foam already in the air keeps its path when the gun moves on.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = 200;
    // The jet is built looping but emits nothing until its rate is raised.
    system.Emission().rateOverTime = 0.0f;
    engine::ShapeModule& shape = system.Shape();
    shape.shapeType = engine::ParticleSystemShapeType::Cone;
    shape.radius = 0.03f;
    shape.angle = 7.0f;
    return system;
}

// The spray gun along its +z: body, grip, barrel, nozzle tip and the hose it hangs on.
void BuildGun(ObjectBuilder& g) {
    g.Child("Body", [](ObjectBuilder& b) {
        b.At({0.0f, 0.0f, -0.1f})
            .Apply(stage::Shape(P::RoundedBox({0.2f, 0.26f, 0.42f}, 0.07f), kGunYellow, 0.5f));
    });
    g.Child("Grip", [](ObjectBuilder& b) {
        b.At({0.0f, -0.26f, -0.22f})
            .Euler({18.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({0.14f, 0.36f, 0.16f}, 0.06f), kCharcoal, 0.35f));
    });
    g.Child("Barrel", [](ObjectBuilder& b) {
        b.At({0.0f, 0.02f, 0.28f})
            .Euler({90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Cylinder(0.045f, 0.46f, 16), kCharcoal, 0.6f));
    });
    g.Child("Tip", [](ObjectBuilder& b) {
        b.At({0.0f, 0.02f, 0.52f})
            .Euler({90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Cylinder(0.07f, 0.07f, 16), kGunYellow, 0.5f));
    });
    g.Child("HoseLine", [](ObjectBuilder& b) {
        b.At({0.0f, -0.95f, -0.42f})
            .Euler({14.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Capsule(0.05f, 1.3f, 16, 4), Color(0.18f, 0.20f, 0.24f), 0.3f));
    });
}

// The shared tilt of -52 degrees leans the wand and body back together. The wand's lower end is
// near y 0.23, z 0, over the head, and its upper end near y 1.0, z -1.0, at the body.
void BuildVacuumGrip(ObjectBuilder& m) {
    m.Child("Wand", [](ObjectBuilder& b) {
        b.At({0.0f, 0.62f, -0.5f})
            .Euler({-52.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Cylinder(0.06f, 1.25f, 18), kVacuumWhite, 0.6f));
    });
    m.Child("Body", [](ObjectBuilder& b) {
        b.At({0.0f, 1.2f, -1.0f})
            .Euler({-52.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({0.34f, 0.7f, 0.3f}, 0.12f), kVacuumCoral, 0.5f));
    });
    m.Child("Handle", [](ObjectBuilder& b) {
        b.At({0.0f, 1.5f, -1.2f})
            .Euler({38.0f, 0.0f, 90.0f})
            .Apply(stage::Shape(P::Torus(0.16f, 0.04f, 24, 8), kCharcoal, 0.4f));
    });
}

void BuildVacuumModel(ObjectBuilder& m) {
    m.Child("Head", [](ObjectBuilder& b) {
        b.At({0.0f, 0.06f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({1.0f, 0.14f, 0.36f}, 0.06f), kVacuumCoral, 0.5f));
    });
    // Slightly larger than the head, so a dark rim of 0.02 shows on each side.
    m.Child("Lip", [](ObjectBuilder& b) {
        b.At({0.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({1.04f, 0.04f, 0.4f}, 0.02f), kCharcoal, 0.3f));
    });
    // Sunk a little into the head, whose top is at 0.13: the window spans 0.125 to 0.145, so the
    // two top faces don't coincide.
    m.Child("Window", [](ObjectBuilder& b) {
        b.At({0.0f, 0.135f, 0.0f})
            .Apply(stage::Shape(P::RoundedBox({0.8f, 0.02f, 0.16f}, 0.01f), kVacuumWhite, 0.8f));
    });
    // The wand, body and handle turned toward the lower right, so the camera sees them from the side.
    m.Child("Grip", [](ObjectBuilder& g) {
        g.Euler({0.0f, -35.0f, 0.0f});
        BuildVacuumGrip(g);
    });
}

}  // namespace

HoseController& BuildHose(ObjectBuilder& level, const HoseLayout& layout) {
    HoseController* hose = nullptr;
    level.Child(kHoseName, [&](ObjectBuilder& h) {
        h.At({0.0f, 0.0f, layout.nozzleZ}).Euler({layout.pitch, 0.0f, 0.0f});
        auto& trigger = h.Get().AddComponent<engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        // The box's centre lies half its length past the muzzle, so it starts exactly there: a jet
        // length of 5 gives a centre of 3.05 and a span from 0.55 to 5.55.
        trigger.SetCenter({0.0f, 0.0f, kMuzzle + layout.jetLength * 0.5f});
        trigger.SetSize({0.22f, 0.22f, layout.jetLength});
        trigger.SetEnabled(false);
        auto& body = h.Get().AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, so the hose moves only where code puts it.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        auto& anim = h.Get().AddComponent<engine::Animator>();
        anim.SetController(PutAwayController());
        // Left enabled, the animator would put the gun away from the start.
        anim.SetEnabled(false);
        // Assigned before the Gun child is built, because the foam callback further down uses the
        // pointer.
        hose = &h.Get().AddComponent<HoseController>();
        hose->MaxX = layout.maxX;
        hose->MaxZ = layout.maxZ;
        hose->SetCollider(trigger);
        // The put-away clip writes to this child only, so the position of the Hose object, with
        // its controller and trigger, stays out of the animation.
        h.Child("Gun", [&](ObjectBuilder& g) {
            // The gun turned off the aim about its muzzle, so the camera, which looks along the
            // aim, sees it from the side; the foam still leaves the muzzle along the aim.
            g.Child("Model", [&](ObjectBuilder& m) {
                const engine::Quaternion turn = engine::Quaternion::Euler(kGunTurn);
                const Vector3 muzzle{0.0f, 0.02f, kMuzzle};
                // Turning about the model's origin would swing the muzzle aside; this offset
                // brings it back. For a 90 degree turn about y, the muzzle (0, 0.02, 0.55) goes to
                // (0.55, 0.02, 0), and the offset (-0.55, 0, 0.55) returns it to its place.
                m.At(muzzle - turn * muzzle).Rotation(turn);
                BuildGun(m);
            });
            g.Child("Foam", [&](ObjectBuilder& f) {
                f.At({0.0f, 0.02f, kMuzzle});
                // With 0.8 of the jet length as reach, the foam travels about 0.62 to 1.03 of the
                // trigger's length, so the visible spray roughly fills the area that hits.
                hose->SetParticleFoam(AddFoamJet(f, layout.jetLength * 0.8f));
            });
        });
    });
    return *hose;
}

VacuumController& BuildVacuum(ObjectBuilder& level, const VacuumLayout& layout) {
    VacuumController* controller = nullptr;
    level.Child(kVacuumName, [&](ObjectBuilder& tool) {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::GameObject> model, paint;
        tool.Child("Target", [&](ObjectBuilder& b) {
            b.At(layout.start);
            target = engine::Ref<engine::Transform>(b.transform());
        });
        tool.Child("Model", [&](ObjectBuilder& m) {
            // Model and target start at the same point, so there is no distance to catch up at
            // first.
            m.At(layout.start);
            model = engine::Ref<engine::GameObject>(m.Get());
            BuildVacuumModel(m);
            m.Child("PaintObject", [&](ObjectBuilder& p) {
                // Converts a world height to one local to the model. With a start y of -2.5 and a
                // paint height of -2.6, the local y is -0.1 and the brush works at -2.6. This
                // holds while the parents above the model add no offset, turn or scale.
                p.At({0.0f, layout.paintHeight - layout.start.y, 0.0f});
                stage::AddRestorePainter(p, layout.brushRadius, 0.7f);
                p.Child("OnLight", [&](ObjectBuilder& l) {
                    // Subtracting the painter's own offset puts the light at y 1.36 of the model
                    // whatever the paint height. The Grip's -35 degree turn brings the body's
                    // centre to about (0.57, 1.2, -0.82), so the light sits on the body's upper
                    // side. These numbers have to follow any change to that turn.
                    l.At({0.52f, 1.36f - (layout.paintHeight - layout.start.y), -0.74f})
                        .Apply(stage::Shape(P::Sphere(0.07f, 14, 10), stage::Unlit(kOnGreen)));
                });
                paint = engine::Ref<engine::GameObject>(p.Get());
                p.Active(false);
            });
        });
        // Added after the children, since it is handed the references they filled in.
        tool.With<VacuumController>([&](VacuumController& c) {
            c.SetTarget(target);
            c.CharacterModel = model;
            c.SetBounds(layout.xMin, layout.xMax, layout.zMin, layout.zMax);
            c.SetPaintObject(paint);
            c.Color = layout.colorEntry;
            controller = &c;
        });
        tool.Active(false);
    });
    return *controller;
}

}  // namespace game::deepcleaning
