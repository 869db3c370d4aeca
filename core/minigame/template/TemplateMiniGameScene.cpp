/*
 * Builds the placeholder mini-game entirely in code: a prefab whose build function puts the
 * manager on the root, then adds the sun, the camera and the stage as children. The sun and camera
 * steps hand their components back to the manager, which is how the host later reaches them. A tap
 * travels from the raycaster on the camera to the collider on the target, whose click handler
 * looks up through its parents to the manager on the root.
 */
#include "core/minigame/template/TemplateMiniGameScene.h"

#include <memory>
#include <string>

#include "core/minigame/TemplateMiniGameManager.h"
#include "core/minigame/template/TemplateFinishTarget.h"
#include "core/screen/CameraFraming.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace game {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;

namespace {

// Palette (look.md): clean light surfaces, one saturated target.
const Color kSkyTop{0.47f, 0.70f, 0.96f};
const Color kSkyHorizon{0.88f, 0.94f, 1.0f};
const Color kSkyGround{0.97f, 0.93f, 0.88f};
const Color kFloor{0.60f, 0.86f, 0.77f};  // mint
const Color kFloorRim{0.47f, 0.76f, 0.67f};
const Color kPorcelain{0.93f, 0.94f, 0.96f};
const Color kTrim{0.55f, 0.78f, 0.96f};     // sky blue
const Color kTarget{1.0f, 0.42f, 0.36f};    // coral
const Color kRing{1.0f, 0.84f, 0.25f};      // sunny yellow
const Color kAmbient{0.44f, 0.41f, 0.38f};  // warm
const Color kSunColor{1.0f, 0.96f, 0.90f};

std::shared_ptr<engine::Material> Lit(const Color& color, float gloss) {
    // Each call makes a new material, so recolouring one part leaves the others unchanged even
    // where two share a colour.
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "TemplateLit");
    m->SetColor(color);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

std::shared_ptr<engine::Material> Sky() {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "TemplateSky");
    m->SetColor("_SkyColor", kSkyTop);
    m->SetColor("_HorizonColor", kSkyHorizon);
    m->SetColor("_GroundColor", kSkyGround);
    return m;
}

// A mesh step for ObjectBuilder::Apply.
auto Shape(std::shared_ptr<engine::Mesh> mesh, const Color& color, float gloss = 0.25f) {
    // The mesh, colour and gloss are captured by value because the returned step runs after this
    // function has ended. The material is made only when the step is applied.
    return [mesh = std::move(mesh), color, gloss](ObjectBuilder& b) {
        b.With<engine::MeshFilter>([&](engine::MeshFilter& f) { f.SetSharedMesh(mesh); });
        b.With<engine::MeshRenderer>(
            [&](engine::MeshRenderer& r) { r.SetSharedMaterial(Lit(color, gloss)); });
    };
}

void BuildStage(ObjectBuilder& root) {
    namespace P = engine::Primitives;
    root.Child("Floor", [](ObjectBuilder& b) {
        b.At({0.0f, -0.1f, 0.6f}).Apply(Shape(P::Cylinder(2.3f, 0.2f, 64), kFloor, 0.1f));
    });
    root.Child("FloorRim", [](ObjectBuilder& b) {
        b.At({0.0f, -0.02f, 0.6f}).Apply(Shape(P::Torus(2.3f, 0.1f, 96, 12), kFloorRim, 0.2f));
    });
    root.Child("Pedestal", [](ObjectBuilder& pedestal) {
        // The parts below are placed relative to this object, so the 0.6 depth is given once.
        // Their heights overlap slightly to leave no gaps: the base spans 0 to 0.18, the column
        // 0.15 to 1.05 and the top 1.02 to 1.18.
        pedestal.At({0.0f, 0.0f, 0.6f});
        pedestal.Child("Base", [](ObjectBuilder& b) {
            b.At({0.0f, 0.09f, 0.0f})
                .Apply(Shape(P::RoundedBox({1.7f, 0.18f, 1.7f}, 0.08f), kPorcelain, 0.45f));
        });
        pedestal.Child("Column", [](ObjectBuilder& b) {
            b.At({0.0f, 0.6f, 0.0f}).Apply(Shape(P::Cylinder(0.52f, 0.9f, 48), kPorcelain, 0.45f));
        });
        pedestal.Child("Trim", [](ObjectBuilder& b) {
            b.At({0.0f, 0.62f, 0.0f}).Apply(Shape(P::Torus(0.53f, 0.07f, 64, 12), kTrim, 0.5f));
        });
        pedestal.Child("Top", [](ObjectBuilder& b) {
            b.At({0.0f, 1.1f, 0.0f})
                .Apply(Shape(P::RoundedBox({1.35f, 0.16f, 1.35f}, 0.07f), kPorcelain, 0.45f));
        });
    });
    // A child of the root rather than of the pedestal, so it repeats the 0.6 depth. The pulse and
    // pop scale this object, and the ring with it, while the pedestal stays still. The collider
    // radius of 0.55 exceeds the sphere's 0.36, so a tap just beside the ball still counts.
    root.Child(kTemplateTapTargetName, [](ObjectBuilder& target) {
        target.At({0.0f, 1.62f, 0.6f})
            .Apply(Shape(P::Sphere(0.36f, 40, 24), kTarget, 0.7f))
            .With<engine::SphereCollider>([](engine::SphereCollider& c) { c.SetRadius(0.55f); })
            .With<TemplateFinishTarget>();
        target.Child("Ring", [](ObjectBuilder& b) {
            b.Euler({72.0f, 0.0f, 0.0f}).Apply(Shape(P::Torus(0.5f, 0.07f, 64, 16), kRing, 0.6f));
        });
    });
}

}  // namespace

engine::Prefab MakeTemplateMiniGamePrefab(MiniGameTypes kind) {
    const std::string name = "TemplateMiniGame_" + std::string(ToString(kind));
    // The kind is captured by value because the build function outlives this call.
    return engine::Prefab(name, [kind](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        TemplateMiniGameManager& manager = rootObject.AddComponent<TemplateMiniGameManager>();
        // Must match the kind this prefab is listed under, since the host skips an instance whose
        // manager reports another one.
        manager.SetGameType(kind);
        manager.SetCustomSkyBox(Sky());
        manager.SetUseSkyBoxAsEnvironmentLightingSource(false);
        manager.SetAmbientColor(kAmbient);

        root.Child("TemplateSun", [&manager](ObjectBuilder& b) {
            b.Euler({42.0f, 32.0f, 0.0f}).With<engine::Light>([&manager](engine::Light& l) {
                l.SetType(engine::LightType::Directional);
                l.SetColor(kSunColor);
                l.SetIntensity(1.0f);
                l.SetShadows(engine::LightShadows::Soft);
                // Registers the light of this very instance, the one the host uses when it swaps
                // the lighting and switches off while another scene shows.
                manager.SetCustomSun(engine::Ref<engine::Light>(l));
            });
        });
        root.Child(kTemplateCameraName, [&manager](ObjectBuilder& b) {
            b.Tag("MainCamera").At({0.0f, 2.35f, -4.6f}).Euler({11.0f, 0.0f, 0.0f});
            b.With<engine::Camera>([&manager](engine::Camera& c) {
                c.SetFieldOfView(52.0f);
                c.SetNearClipPlane(0.1f);
                c.SetFarClipPlane(100.0f);
                c.SetClearFlags(engine::CameraClearFlags::Skybox);
                c.SetBackgroundColor(kSkyHorizon);
                // The canvases draw the UI layer (and its particle effects) themselves.
                const auto ui = engine::LayerMask::Of(engine::LayerMask::NameToLayer("UI"));
                // Inverting the mask keeps every layer except UI: if that layer were number 5, its
                // mask would be 32 and ~32 clears just that bit.
                c.SetCullingMask(engine::LayerMask(~ui.value));
                FitToScreens(c);
                // The manager returns this camera from MiniGameCamera(), and the host copies its
                // view for the frozen picture at the end.
                manager.SetCamera(engine::Ref<engine::Camera>(c));
            });
            // Without a raycaster on the camera, pointer events would not reach the target's 3D
            // collider and the level could not be finished by tapping.
            b.With<engine::PhysicsRaycaster>();
        });
        BuildStage(root);
        // The instance is handed over inactive, which lets the host swap the lighting and
        // subscribe to its events before activating it.
        rootObject.SetActive(false);
    });
}

}  // namespace game
