/*
 * Builds the whole level as one prefab: lighting, camera, tunnel, brush rig, and the conveyor with
 * its car. The helpers make the animator controllers and the geometry, and MakeTunnelWashingPrefab
 * calls them in an order where each piece can take references to those built before it. Names tie
 * the parts together at run time: clip curves find children such as "Body" and "Bristles" by name,
 * and clip events carry the end of the ride from the camera to the car and on to the manager.
 * Renaming a child or an event therefore means changing its clip too.
 */
#include "minigames/tunnelwashing/TunnelWashingScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/tunnelwashing/CameraFollow.h"
#include "minigames/tunnelwashing/CarShine.h"
#include "minigames/tunnelwashing/ProcessLine.h"
#include "minigames/tunnelwashing/TunnelParts.h"
#include "minigames/tunnelwashing/TunnelWashingInputManager.h"
#include "minigames/tunnelwashing/TunnelWashingJoystickController.h"
#include "minigames/tunnelwashing/TunnelWashingMinigameManager.h"

namespace game::tunnelwashing {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

const Color kArch{0.30f, 0.62f, 0.98f};
const Color kBelt{0.30f, 0.32f, 0.36f};

stage::Lighting WashLight() {
    stage::Lighting light;
    light.skyTop = {0.50f, 0.76f, 0.98f};
    light.skyHorizon = {0.90f, 0.95f, 1.0f};
    light.ambient = {0.46f, 0.45f, 0.44f};
    light.sunEuler = {45.0f, 25.0f, 0.0f};
    light.sunIntensity = 0.95f;
    return light;
}

// Idle has a length but no curves, so nothing moves the camera while it plays. Finish doesn't
// loop, so its event is sent once per trigger.
std::shared_ptr<const engine::AnimatorController> CameraController() {
    auto idle = std::make_shared<engine::AnimationClip>("TunnelCamera_Idle");
    idle->SetLength(1.0f);
    auto finish = std::make_shared<engine::AnimationClip>("TunnelCamera_Finish");
    // The curve starts at 14 degrees, the pitch the prefab gives the camera, so the tilt begins
    // without a jump; change both together.
    finish->SetCurve("", AnimatedProperty::LocalEulerX, AnimationCurve::EaseInOut(0.0f, 14.0f, 1.0f, 22.0f));
    // The event sits on the tilt's last key, so the car hops when the camera has come to rest.
    finish->AddEvent(1.0f, "BumpTheCar");
    auto c = std::make_shared<engine::AnimatorController>("TunnelCamera");
    c->AddTrigger("Finish");
    c->AddState("Idle", idle).loop = true;
    c->AddState("Finish", finish);
    c->AddAnyStateTransition("Finish").When("Finish");
    return c;
}

std::shared_ptr<const engine::AnimatorController> CarController() {
    auto idle = std::make_shared<engine::AnimationClip>("Car_Idle");
    idle->SetLength(1.0f);
    auto bump = std::make_shared<engine::AnimationClip>("Car_Bump");
    // The curve lifts the Body child and leaves the car's root alone. Body is built at height 0,
    // which matches the first and last keys, and its colliders hop with it.
    bump->SetCurve("Body", AnimatedProperty::LocalPositionY,
                   AnimationCurve({engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.2f, 0.3f), engine::Keyframe(0.45f, 0.0f)}));
    // Body is down again at 0.45 s, so the finish starts 0.05 s after landing.
    bump->AddEvent(0.5f, "FinishGame");
    auto c = std::make_shared<engine::AnimatorController>("TunnelCar");
    c->AddTrigger("Bump");
    c->AddState("Idle", idle).loop = true;
    c->AddState("Bump", bump);
    c->AddAnyStateTransition("Bump").When("Bump");
    return c;
}

std::shared_ptr<const engine::AnimatorController> SpinController() {
    auto spin = std::make_shared<engine::AnimationClip>("Brush_Spin");
    // A full turn in 0.5 s is two turns per second. The linear curve ends where it began, modulo
    // 360 degrees, so the loop shows no seam.
    spin->SetCurve("Bristles", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 360.0f));
    auto c = std::make_shared<engine::AnimatorController>("TunnelBrush");
    c->AddState("Spin", spin).loop = true;
    return c;
}

// Adds a spray that starts silent and hands it back through the out parameter, which the station
// passes as its trigger's ParticleSystem; that trigger later raises the rate.
void AddSpray(ObjectBuilder& b, const Color& a, const Color& c2, engine::Ref<engine::ParticleSystem>& out) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.startLifetime = engine::MinMaxCurve(0.5f, 0.8f);
    main.startSpeed = engine::MinMaxCurve(2.0f, 3.2f);
    main.startSize = engine::MinMaxCurve(0.08f, 0.18f);
    main.startColor = engine::MinMaxGradient(a, c2);
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // At 60 particles per second and at most 0.8 s of life about 48 are alive at once, so the cap
    // leaves room.
    main.maxParticles = 150;
    system.Emission().rateOverTime = 0.0f;
    system.Shape().shapeType = engine::ParticleSystemShapeType::Cone;
    system.Shape().radius = 0.6f;
    system.Shape().angle = 20.0f;
    out = engine::Ref<engine::ParticleSystem>(system);
}

void BuildTunnel(ObjectBuilder& root) {
    root.Child("Tunnel", [](ObjectBuilder& t) {
        t.Child("Floor", [](ObjectBuilder& b) {
            b.At({-2.0f, 0.0f, -5.0f}).Apply(stage::Shape(P::Plane({30.0f, 20.0f}, 1, 1), Color(0.80f, 0.84f, 0.90f), 0.2f));
        });
        t.Child("Belt", [](ObjectBuilder& b) {
            b.At({-2.0f, 0.02f, 0.0f}).Apply(stage::Shape(P::Box({24.0f, 0.04f, 1.9f}), kBelt, 0.3f));
        });
        t.Child("BackWall", [](ObjectBuilder& b) {
            b.At({-2.0f, 4.0f, 2.4f}).Apply(stage::Shape(P::RoundedBox({30.0f, 8.0f, 0.2f}, 0.05f), Color(0.98f, 0.90f, 0.70f), 0.2f));
        });
        for (int i = 0; i < 5; ++i) {
            // The arches stand at x 1.5, -0.25, -2, -3.75 and -5.5, which covers the conveyor's
            // ride from 1.2 to -4.7.
            const float x = 1.5f - 1.75f * static_cast<float>(i);
            t.Child("Arch_" + std::to_string(i), [x](ObjectBuilder& arch) {
                arch.At({x, 0.0f, 0.0f});
                // Cut away toward the camera: only the far leg stands, the beam reaches over the belt.
                arch.Child("Leg", [](ObjectBuilder& b) {
                    b.At({0.0f, 1.4f, 1.5f}).Apply(stage::Shape(P::RoundedBox({0.18f, 2.8f, 0.18f}, 0.06f), kArch, 0.5f));
                });
                arch.Child("Top", [](ObjectBuilder& b) {
                    b.At({0.0f, 2.8f, 0.0f}).Apply(stage::Shape(P::RoundedBox({0.2f, 0.2f, 3.2f}, 0.06f), kArch, 0.5f));
                });
            });
        }
        struct Station {
            const char* name;
            float x;
            Color a, b;
        };
        // The trigger boxes are 0.5 wide. The foam box spans -0.65 to -0.15, and the car's nose
        // starts at -0.1, so foam begins almost at once. The water box's near side is at -2.45,
        // which the nose reaches when the line is at -1.15, the same place where ProcessLine first
        // raises the brush's lowest height.
        for (const Station& s : {Station{"FoamStation", -0.4f, {1.0f, 0.75f, 0.9f}, {1.0f, 1.0f, 1.0f}},
                                 Station{"WaterStation", -2.7f, {0.55f, 0.82f, 1.0f, 0.85f}, {0.85f, 0.95f, 1.0f, 0.8f}}}) {
            t.Child(s.name, [&](ObjectBuilder& st) {
                st.At({s.x, 0.0f, 0.0f});
                // Added before the nozzles, because AddSpray writes into this component's field.
                auto& trigger = st.Get().AddComponent<ParticleTriggerEvent>();
                st.With<engine::BoxCollider>([](engine::BoxCollider& c) {
                    c.SetIsTrigger(true);
                    c.SetCenter({0.0f, 1.2f, 0.0f});
                    c.SetSize({0.5f, 2.4f, 2.4f});
                });
                st.Child("Nozzles", [&](ObjectBuilder& n) {
                    // The nozzles hang at 2.75 and spray downward. The fastest, longest-lived
                    // particle covers 3.2 * 0.8 = 2.56, so it fades just above the floor.
                    n.At({0.0f, 2.75f, 0.0f}).Euler({90.0f, 0.0f, 0.0f});
                    AddSpray(n, s.a, s.b, trigger.ParticleSystem);
                });
            });
        }
    });
}

// Builds the car under the conveyor, which carries it along. The shine component is returned and
// the animator comes back through animOut; both belong to the car object. This relies on Child
// running its callback before it returns, since shine is dereferenced right after.
CarShine& BuildCar(ObjectBuilder& line, engine::Animator*& animOut) {
    CarShine* shine = nullptr;
    line.Child("Car", [&](ObjectBuilder& car) {
        car.With<engine::Animator>([&](engine::Animator& a) {
            a.SetController(CarController());
            animOut = &a;
        });
        car.With<TunnelCar>();
        shine = &car.Get().AddComponent<CarShine>();
        std::vector<std::shared_ptr<engine::Material>> paint;
        car.Child("Body", [&](ObjectBuilder& body) {
            const auto part = [&](const char* name, Vector3 at, Vector3 size, float r, bool collider) {
                body.Child(name, [&](ObjectBuilder& b) {
                    auto material = stage::Lit(shine->Dirty, 0.55f);
                    paint.push_back(material);
                    // Each part needs both marks: BrushCollisionEvent looks at the layer,
                    // ParticleTriggerEvent at the tag. Each part also has its own material,
                    // collected for CarShine; windows, wheels and headlight stay out of that list
                    // and keep their colours.
                    b.At(at).Apply(stage::Shape(P::RoundedBox(size, r), material)).Layer(kCarLayer).Tag("Player");
                    if (collider) b.With<engine::BoxCollider>([&](engine::BoxCollider& c) { c.SetSize(size); });
                });
            };
            // The hull spans heights 0.40 to 1.04 and the cabin 0.99 to 1.61, so they overlap by
            // 0.05 and show no gap. The nose is at -1.3, facing the direction of travel.
            part("Hull", {0.0f, 0.72f, 0.0f}, {2.6f, 0.64f, 1.4f}, 0.2f, true);
            part("Cabin", {0.2f, 1.3f, 0.0f}, {1.45f, 0.62f, 1.28f}, 0.22f, true);
            body.Child("Windows", [](ObjectBuilder& b) {
                // The block is 0.03 wider than the cabin but shorter, so the glass shows 0.015
                // proud on each side and stays inside front and back.
                b.At({0.2f, 1.33f, 0.0f}).Apply(stage::Shape(P::RoundedBox({1.3f, 0.42f, 1.31f}, 0.12f), Color(0.55f, 0.78f, 0.95f), 0.8f));
            });
            for (int i = 0; i < 4; ++i) {
                // Indices 0 and 1 are the front pair, 2 and 3 the rear; even ones are on the
                // camera's side.
                const float x = i < 2 ? -0.85f : 0.85f, z = i % 2 ? 0.66f : -0.66f;
                body.Child("Wheel_" + std::to_string(i), [x, z](ObjectBuilder& b) {
                    b.At({x, 0.32f, z}).Euler({90.0f, 0.0f, 0.0f})
                        .Apply(stage::Shape(P::Cylinder(0.3f, 0.2f, 24), Color(0.15f, 0.15f, 0.17f), 0.2f));
                });
            }
            body.Child("Headlight", [](ObjectBuilder& b) {
                b.At({-1.3f, 0.8f, -0.45f}).Apply(stage::Shape(P::Sphere(0.09f, 12, 8), stage::Unlit(Color(1.0f, 0.95f, 0.7f))));
            });
        });
        // Must follow the Body callback, which fills the list; the move empties it.
        shine->SetPaint(std::move(paint));
        car.With<engine::Rigidbody>([](engine::Rigidbody& r) {
            // The conveyor moves the car through its parent, so physics must neither push nor drop
            // it.
            r.SetIsKinematic(true);
            r.SetUseGravity(false);
        });
    });
    return *shine;
}

}  // namespace

engine::Prefab MakeTunnelWashingPrefab() {
    return engine::Prefab("TunnelWashing", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<TunnelWashingMinigameManager>();
        manager.SetGameType(MiniGameTypes::TunnelWashing);
        stage::ApplyLighting(root, manager, WashLight());

        stage::CameraPose pose;
        pose.position = {0.2f, 3.4f, -9.6f};
        pose.euler = {14.0f, 0.0f, 0.0f};
        pose.fieldOfView = 52.0f;
        engine::Camera& camera = stage::AddCamera(root, "TunnelCamera", pose);
        manager.Camera = engine::Ref<engine::Camera>(camera);
        BuildTunnel(root);

        engine::Canvas& canvas = stage::AddCanvas(root, "TunnelCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        auto& input = stage::AddInputSurface(canvas, kInputSurfaceName).AddComponent<TunnelWashingInputManager>();

        // Both pointers are filled while BrushRig is built and dereferenced while Line is built,
        // so the rig must come first.
        TunnelWashingJoystickController* controller = nullptr;
        BrushCollisionEvent* contact = nullptr;
        root.Child("BrushRig", [&](ObjectBuilder& rig) {
            controller = &rig.Get().AddComponent<TunnelWashingJoystickController>();
            // These limits put the reference height at 2.3 - 1.7 / 2 = 1.45.
            controller->MaxZ = 2.3f;
            controller->MinZ = 0.6f;
            controller->SetInputManager(input);
            rig.Child("Brush", [&](ObjectBuilder& brush) {
                // At 2.1 the trigger's underside is at 1.74, clear of the cabin roof at 1.61, so
                // the brush touches nothing until it is lowered.
                brush.At({kBrushX, 2.1f, 0.0f});
                controller->SetBrush(brush.transform());
                brush.Child("Bristles", [](ObjectBuilder& b) {
                    // Turned to lie across the belt; 1.5 long against a hull 1.4 wide, it
                    // overhangs by 0.05 on each side.
                    b.Euler({90.0f, 0.0f, 0.0f}).Apply(stage::Shape(P::Cylinder(kBrushRadius, 1.5f, 12), Color(0.2f, 0.85f, 0.55f), 0.2f));
                    for (int i = 0; i < 6; ++i)
                        b.Child("Tuft_" + std::to_string(i), [i](ObjectBuilder& t) {
                            t.Euler({0.0f, 60.0f * static_cast<float>(i), 0.0f});
                            t.Child("Strip", [](ObjectBuilder& s) {
                                // Centred on the cylinder's surface, a strip 0.08 thick stands out
                                // by 0.04; the trigger radius below adds the same 0.04.
                                s.At({kBrushRadius, 0.0f, 0.0f})
                                    .Apply(stage::Shape(P::RoundedBox({0.08f, 1.5f, 0.1f}, 0.03f), Color(1.0f, 0.85f, 0.2f), 0.2f));
                            });
                        });
                });
                brush.Child("Axle", [](ObjectBuilder& b) {
                    b.Euler({90.0f, 0.0f, 0.0f}).Apply(stage::Shape(P::Cylinder(0.06f, 2.9f, 12), Color(0.6f, 0.62f, 0.68f), 0.7f));
                });
                brush.With<engine::Animator>([](engine::Animator& a) { a.SetController(SpinController()); });
                brush.With<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
                    c.SetIsTrigger(true);
                    c.SetRadius(kBrushRadius + 0.04f);
                    c.SetHeight(1.5f);
                    // The trigger sits on Brush, which isn't turned like Bristles, so it needs its
                    // own direction to lie along them.
                    c.SetDirection(2);
                });
                brush.With<engine::Rigidbody>([](engine::Rigidbody& r) {
                    r.SetIsKinematic(true);
                    r.SetUseGravity(false);
                });
                contact = &brush.Get().AddComponent<BrushCollisionEvent>();
            });
        });

        root.Child("Line", [&](ObjectBuilder& l) {
            // This start x returns in FollowOffset below; change both together.
            l.At({1.2f, 0.0f, 0.0f});
            auto& line = l.Get().AddComponent<ProcessLine>();
            line.Moving = true;
            // From 1.2 to -3.5 at 0.55 takes about 8.5 s, and the last 1.2 units at speed 1 take
            // 1.2 s more, so the ride lasts nearly 10 s.
            line.Speed = 0.55f;
            line.SetController(*controller);
            engine::Animator* carAnim = nullptr;
            CarShine& shine = BuildCar(l, carAnim);
            shine.SetBrush(*contact);
            auto& follow = camera.gameObject().AddComponent<CameraFollow>();
            follow.TargetToFollow = engine::Ref<engine::Transform>(l.transform());
            // Subtracting the line's start gives (-1.0, 3.4, -9.6), so the followed position at
            // the start equals the camera's pose and the view doesn't jump.
            follow.FollowOffset = pose.position - Vector3(1.2f, 0.0f, 0.0f);
            follow.SetProcessLine(line);
            follow.SetCarAnimator(*carAnim);
            // The line and the follower refer to each other, so both must exist before this last
            // link is made.
            line.SetCameraFollow(follow);
            auto& cameraAnim = camera.gameObject().AddComponent<engine::Animator>();
            cameraAnim.SetController(CameraController());
            cameraAnim.SetEnabled(false);
        });
        // The line is already set to Moving, so an active object would begin the ride at once;
        // storing it inactive holds the ride back.
        rootObject.SetActive(false);
    });
}

}  // namespace game::tunnelwashing
