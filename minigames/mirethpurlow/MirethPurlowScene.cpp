/*
 * Builds the shirt-soak scene in code and wires its parts together. The liquid comes first because
 * it creates the soak timer, which the shirt's controller and the manager both refer to; the shirt
 * comes last because it hands its transform to the controller and its finish effects to the
 * manager. At play time the shirt's colliders enter the liquid's trigger, and the markers placed
 * on them here decide what happens. The finish clip finds its targets by child name, so names and
 * hierarchy are part of the contract.
 */
#include "minigames/mirethpurlow/MirethPurlowScene.h"

#include <array>
#include <string>

#include "core/config/MiniGameTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/deform/NoiseWarper.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "minigames/mirethpurlow/MirethBehaviour.h"
#include "minigames/mirethpurlow/MirethMarkers.h"
#include "minigames/mirethpurlow/MirethPurlowInputManager.h"
#include "minigames/mirethpurlow/MirethPurlowMinigameManager.h"
#include "minigames/mirethpurlow/MirethTshirtController.h"
#include "minigames/mirethpurlow/TimerBehaviour.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::mirethpurlow {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

const Color kShirt{0.95f, 0.97f, 1.0f};
const Color kTub{0.97f, 0.98f, 0.99f};
// An alpha of 0.72 keeps the dipped part of the shirt visible through the liquid.
const Color kLiquid{0.70f, 0.55f, 0.98f, 0.72f};

// Positions are local to the shirt, whose origin is the hem. The body is 0.14 thick, so its front
// face lies at z -0.07 and a mark at -0.075 sits just proud of it, on the camera's side.
struct Stain {
    Vector3 at;  // on the shirt's front, from the hem
    float size;
    Color color;
};
const std::array<Stain, 4> kStains{{
    {{-0.25f, 0.22f, -0.075f}, 0.17f, {0.45f, 0.30f, 0.15f}},
    {{0.22f, 0.42f, -0.075f}, 0.14f, {0.55f, 0.12f, 0.22f}},
    {{-0.12f, 0.70f, -0.075f}, 0.12f, {0.42f, 0.42f, 0.16f}},
    {{0.30f, 0.92f, -0.075f}, 0.1f, {0.45f, 0.30f, 0.15f}},
}};

stage::Lighting LaundryLight() {
    stage::Lighting light;
    light.skyTop = {0.70f, 0.90f, 0.86f};
    light.skyHorizon = {0.94f, 0.97f, 0.95f};
    light.ambient = {0.47f, 0.46f, 0.45f};
    light.sunEuler = {40.0f, -20.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

void BuildRoom(ObjectBuilder& root) {
    root.Child("Room", [](ObjectBuilder& room) {
        room.Child("Wall", [](ObjectBuilder& b) {
            b.At({0.0f, 1.0f, 3.0f}).Apply(stage::Shape(P::RoundedBox({14.0f, 12.0f, 0.2f}, 0.05f), Color(0.72f, 0.92f, 0.84f), 0.1f));
        });
        room.Child("Floor", [](ObjectBuilder& b) {
            b.At({0.0f, -1.45f, 0.0f}).Apply(stage::Shape(P::Plane({12.0f, 8.0f}, 1, 1), Color(0.93f, 0.88f, 0.80f), 0.2f));
        });
        // The tub: a bottom and four rounded walls around the liquid.
        room.Child("Tub", [](ObjectBuilder& tub) {
            tub.Child("Bottom", [](ObjectBuilder& b) {
                b.At({0.0f, -1.38f, 0.0f}).Apply(stage::Shape(P::RoundedBox({2.6f, 0.12f, 1.4f}, 0.05f), kTub, 0.5f));
            });
            // One pass builds a side wall and a front or back wall: side -1 gives Left at x -1.3
            // and Front at z -0.7, side 1 gives Right and Back.
            for (int side = -1; side <= 1; side += 2) {
                tub.Child(side < 0 ? "Left" : "Right", [side](ObjectBuilder& b) {
                    b.At({1.3f * static_cast<float>(side), -0.82f, 0.0f})
                        .Apply(stage::Shape(P::RoundedBox({0.14f, 1.2f, 1.4f}, 0.06f), kTub, 0.5f));
                });
                // The front wall is lower so that the camera sees into the tub. Its centre drops
                // along with its height to keep the bottoms level: -0.9 - 0.52 and -0.82 - 0.6 are
                // both -1.42, while the tops are at -0.38 and -0.22.
                tub.Child(side < 0 ? "Front" : "Back", [side](ObjectBuilder& b) {
                    b.At({0.0f, side < 0 ? -0.9f : -0.82f, 0.7f * static_cast<float>(side)})
                        .Apply(stage::Shape(P::RoundedBox({2.74f, side < 0 ? 1.04f : 1.2f, 0.14f}, 0.06f), kTub, 0.5f));
                });
            }
        });
    });
}

// Creates the liquid with its origin at the surface, so kLiquidTop alone sets the height of both
// the visible volume and the trigger. The timer is passed back through timerOut because the
// shirt's controller and the late-end callback need it later.
void BuildLiquid(ObjectBuilder& root, MirethPurlowMinigameManager& manager, TimerBehaviour*& timerOut) {
    root.Child("Liquid", [&](ObjectBuilder& l) {
        l.At({0.0f, kLiquidTop, 0.0f});
        l.Child("Surface", [](ObjectBuilder& s) {
            auto material = std::make_shared<engine::Material>(engine::ShaderKind::Transparent, "StainRemover");
            material->SetColor(kLiquid);
            // Fills the tub from wall to wall: the inner faces are at x 1.3 - 0.07 = 1.23 and z
            // 0.7 - 0.07 = 0.63, which gives 2.46 by 1.26. Half the height below the origin puts
            // the top face exactly at the surface.
            s.At({0.0f, -0.5f, 0.0f}).Apply(stage::Shape(P::Box({2.46f, 1.0f, 1.26f}), material));
        });
        // The trigger spans the same height as the visible liquid, world y -1.35 to -0.35, so
        // effects start where the shirt visibly meets the surface.
        l.With<engine::BoxCollider>([](engine::BoxCollider& c) {
            c.SetIsTrigger(true);
            c.SetCenter({0.0f, -0.5f, 0.0f});
            c.SetSize({2.4f, 1.0f, 1.2f});
        });
        // The timer has to be on this same object, since MirethBehaviour looks it up there when it
        // wakes.
        auto& timer = l.Get().AddComponent<TimerBehaviour>();
        l.With<MirethBehaviour>();
        manager.SetTimerBehaviour(timer);
        timerOut = &timer;
    });
}

// Adds a stain's colour cloud, silent at first: the rate stays 0 until DirtPoint::SetDripping
// raises it.
engine::ParticleSystem& AddPlume(ObjectBuilder& b, const Color& color) {
    auto& system = b.Get().AddComponent<engine::ParticleSystem>();
    engine::MainModule& main = system.Main();
    main.startLifetime = engine::MinMaxCurve(0.8f, 1.4f);
    main.startSpeed = engine::MinMaxCurve(0.15f, 0.45f);
    main.startSize = engine::MinMaxCurve(0.06f, 0.16f);
    main.startColor = engine::MinMaxGradient(Color(color.r, color.g, color.b, 0.8f), Color(color.r + 0.1f, color.g + 0.1f, color.b + 0.1f, 0.5f));
    // In world space the released colour stays behind in the water instead of moving with the
    // shirt.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Matches the steady state of a running plume: 200 particles per second times a mean lifetime
    // of 1.1 s is 220. A higher rate or longer lifetime needs a higher cap.
    main.maxParticles = 220;
    system.Emission().rateOverTime = 0.0f;
    system.Shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    system.Shape().radius = 0.08f;
    return system;
}

// Builds the finish clip. Its paths are relative to the object with the Animator, the shirt, so
// renaming Body, Mark or a stain child in BuildShirt also means changing them here.
std::shared_ptr<const engine::AnimatorController> FinishController() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto clip = std::make_shared<engine::AnimationClip>("Shirt_Finish");
    // Squeezing the width to 0 within 0.5 s makes a stain vanish. The curve targets Mark and not
    // its parent, so the stain's collider and plume keep their scale.
    for (std::size_t i = 0; i < kStains.size(); ++i)
        clip->SetCurve("Stain_" + std::to_string(i) + "/Mark", AnimatedProperty::LocalScaleX, AnimationCurve::EaseInOut(0.0f, 1.0f, 0.5f, 0.0f));
    // The body swells to 1.08 at 0.25 s and is back at its normal size at 0.6 s, shortly after the
    // stains are gone.
    const AnimationCurve pop({engine::Keyframe(0.0f, 1.0f), engine::Keyframe(0.25f, 1.08f), engine::Keyframe(0.6f, 1.0f)});
    clip->SetCurve("Body", AnimatedProperty::LocalScaleX, pop);
    clip->SetCurve("Body", AnimatedProperty::LocalScaleY, pop);
    auto c = std::make_shared<engine::AnimatorController>("ShirtFinish");
    c->AddState("Finish", clip);
    return c;
}

// Assembles the shirt around a pivot at the hem, so the height the controller works with is
// directly the height of the lowest edge.
void BuildShirt(ObjectBuilder& root, MirethTshirtController& controller, MirethPurlowMinigameManager& manager) {
    root.Child("Shirt", [&](ObjectBuilder& shirt) {
        shirt.At({0.0f, 0.6f, 0.0f});
        controller.SetTshirt(shirt.transform());
        // Kinematic and without gravity, the body stays where the controller puts it instead of
        // falling or being pushed.
        shirt.With<engine::Rigidbody>([](engine::Rigidbody& r) {
            r.SetIsKinematic(true);
            r.SetUseGravity(false);
        });
        shirt.Child("Body", [&](ObjectBuilder& b) {
            // Half of the 1.2 height above the pivot, so the bottom edge is at local y 0, the hem.
            b.At({0.0f, 0.6f, 0.0f}).Apply(stage::Shape(P::RoundedBox({1.1f, 1.2f, 0.14f}, 0.06f, 6), kShirt, 0.15f));
            b.With<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.1f, 1.2f, 0.14f}); });
            auto& noise = b.Get().AddComponent<engine::NoiseWarper>();
            noise.SetFrequencyScalar(2.5f);
            noise.SetOffsetSpeedScalar(1.2f);
            // Both markers share the object of the body's collider, because the liquid's trigger
            // searches just the object that owns the collider.
            b.With<NoisePoint>([&](NoisePoint& n) { n.SetNoise(noise); });
            b.With<SplashPoint>([&](SplashPoint& s) {
                b.Child("Splash", [&](ObjectBuilder& splash) {
                    // Body's origin is its centre, so -0.6 brings the splash down to the hem.
                    splash.At({0.0f, -0.6f, 0.0f});
                    auto& system = splash.Get().AddComponent<engine::ParticleSystem>();
                    system.Main().loop = false;
                    system.Main().duration = 0.4f;
                    system.Main().startLifetime = engine::MinMaxCurve(0.4f, 0.7f);
                    system.Main().startSpeed = engine::MinMaxCurve(1.0f, 2.2f);
                    system.Main().startSize = engine::MinMaxCurve(0.05f, 0.12f);
                    system.Main().startColor = engine::MinMaxGradient(Color(0.85f, 0.80f, 1.0f, 0.9f), Color(1, 1, 1, 0.9f));
                    system.Main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
                    system.Emission().rateOverTime = 0.0f;
                    // With a rate of 0 and no loop, the whole splash is this one burst of 40
                    // particles at its start.
                    system.Emission().bursts = {engine::ParticleBurst{0.0f, 40}};
                    system.Shape().shapeType = engine::ParticleSystemShapeType::Hemisphere;
                    system.Shape().radius = 0.5f;
                    splash.Euler({-90.0f, 0.0f, 0.0f});
                    s.SetSplash(splash.Get());
                    // Stays hidden until SplashPoint::Activate() shows it.
                    splash.Active(false);
                });
            });
        });
        for (int side = -1; side <= 1; side += 2) {
            shirt.Child(side < 0 ? "SleeveLeft" : "SleeveRight", [side](ObjectBuilder& b) {
                // Position and tilt both take the sign of side, which mirrors the sleeves: x -0.66
                // with +35 degrees on the left, x 0.66 with -35 on the right.
                b.At({0.66f * static_cast<float>(side), 1.02f, 0.0f}).Euler({0.0f, 0.0f, -35.0f * static_cast<float>(side)})
                    .Apply(stage::Shape(P::RoundedBox({0.42f, 0.34f, 0.13f}, 0.06f), kShirt, 0.15f));
            });
        }
        shirt.Child("Collar", [](ObjectBuilder& b) {
            b.At({0.0f, 1.2f, -0.02f}).Euler({90.0f, 0.0f, 0.0f})
                .Apply(stage::Shape(P::Torus(0.18f, 0.035f, 24, 8), Color(0.45f, 0.75f, 1.0f), 0.3f));
        });
        shirt.Child("Hanger", [](ObjectBuilder& b) {
            b.At({0.0f, 1.32f, 0.0f}).Euler({0.0f, 0.0f, 90.0f})
                .Apply(stage::Shape(P::Capsule(0.03f, 1.1f, 12, 4), Color(1.0f, 0.55f, 0.40f), 0.4f));
        });
        for (std::size_t i = 0; i < kStains.size(); ++i) {
            const Stain& stain = kStains[i];
            shirt.Child("Stain_" + std::to_string(i), [&](ObjectBuilder& b) {
                b.At(stain.at);
                // The visible mark is a child of its own so that flattening it to a fifth of its
                // depth, and later shrinking it, leaves the round collider alone.
                b.Child("Mark", [&](ObjectBuilder& m) {
                    m.Scale({1.0f, 1.0f, 0.2f}).Apply(stage::Shape(P::Sphere(stain.size, 20, 12), stain.color, 0.1f));
                });
                b.With<engine::SphereCollider>([&](engine::SphereCollider& c) { c.SetRadius(stain.size); });
                auto& dirt = b.Get().AddComponent<DirtPoint>();
                b.Child("Plume", [&](ObjectBuilder& p) {
                    p.At({0.0f, 0.0f, -0.05f});
                    dirt.SetParticleSystem(AddPlume(p, stain.color));
                });
            });
        }
        shirt.Child("CleanParticle", [&](ObjectBuilder& b) {
            stage::SparkleBurst(b, {0.0f, 0.6f, -0.3f}, 0.8f);
            manager.SetCleanParticle(b.Get());
        });
        // Sits on the shirt itself, where the clip's child paths start. The clip has no curve for
        // the shirt's own transform, so the controller can still move it during the finish.
        shirt.With<engine::Animator>([&](engine::Animator& anim) {
            anim.SetController(FinishController());
            anim.SetEnabled(false);
            manager.SetFinishAnimation(anim);
        });
    });
}

}  // namespace

engine::Prefab MakeMirethPurlowPrefab() {
    return engine::Prefab("MirethPurlow", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<MirethPurlowMinigameManager>();
        manager.SetGameType(MiniGameTypes::MirethPurlow);
        stage::ApplyLighting(root, manager, LaundryLight());
        stage::CameraPose pose;
        pose.position = {0.0f, 0.75f, -6.3f};
        pose.euler = {7.0f, 0.0f, 0.0f};
        pose.fieldOfView = 54.0f;
        manager.SetCamera(stage::AddCamera(root, "MirethCamera", pose));
        BuildRoom(root);
        // Filled in by BuildLiquid, which must run before the timer is dereferenced below.
        TimerBehaviour* timer = nullptr;
        BuildLiquid(root, manager, timer);

        engine::Canvas& canvas = stage::AddCanvas(root, "MirethCanvas");
        manager.SetCanvas(canvas);
        auto& input = stage::AddInputSurface(canvas, kInputSurfaceName).AddComponent<MirethPurlowInputManager>();

        auto& controller = root.Get().AddComponent<MirethTshirtController>();
        // The range of the hem's height. At the lower end it is 0.65 under the surface at -0.35
        // and still 0.32 above the tub's bottom, whose upper face is at -1.32.
        controller.MaxY = 0.8f;
        controller.MinY = -1.0f;
        controller.SetInputManager(input);
        controller.SetTimerBehaviour(*timer);
        BuildShirt(root, controller, manager);
        // A shirt left in the liquid is lifted out by itself when the late finish comes.
        timer->AddOnTimerLateEnd([shirt = engine::Ref<MirethTshirtController>(controller)] {
            // The callback keeps a Ref and resolves it when called, so a late end that comes after
            // the controller is gone does nothing.
            if (MirethTshirtController* live = shirt.Get()) live->MoveFinishPosition();
        });
        // Switched off last, once the whole hierarchy is wired, so the template is stored
        // inactive.
        rootObject.SetActive(false);
    });
}

}  // namespace game::mirethpurlow
