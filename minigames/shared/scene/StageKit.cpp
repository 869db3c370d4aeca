/*
 * Sets up what a stage needs to be seen: ApplyLighting hands the sky, ambient colour and sun to
 * the mini-game manager, and AddCamera creates the main camera fitted to the screen. Both add
 * their objects as children of the given root.
 */
#include "minigames/shared/scene/StageKit.h"

#include <utility>

#include "core/minigame/MiniGameManager.h"
#include "core/screen/CameraFraming.h"
#include "engine/core/LayerMask.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game::stage {

using engine::Color;
using engine::ObjectBuilder;

void ApplyLighting(ObjectBuilder& root, MiniGameManager& manager, const Lighting& lighting) {
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "StageSky");
    sky->SetColor("_SkyColor", lighting.skyTop);
    sky->SetColor("_HorizonColor", lighting.skyHorizon);
    sky->SetColor("_GroundColor", lighting.skyGround);
    manager.SetCustomSkyBox(std::move(sky));
    // Ambient light comes from the flat colour set next, so changing the sky colours does not
    // change it.
    manager.SetUseSkyBoxAsEnvironmentLightingSource(false);
    manager.SetAmbientColor(lighting.ambient);

    root.Child("Sun", [&](ObjectBuilder& b) {
        b.Euler(lighting.sunEuler).With<engine::Light>([&](engine::Light& l) {
            l.SetType(engine::LightType::Directional);
            l.SetColor(lighting.sunColor);
            l.SetIntensity(lighting.sunIntensity);
            l.SetShadows(engine::LightShadows::Soft);
            // The light belongs to the Sun object; the manager is given only a reference to it.
            manager.SetCustomSun(engine::Ref<engine::Light>(l));
        });
    });
}

engine::Camera& AddCamera(ObjectBuilder& root, const std::string& name, const CameraPose& pose) {
    engine::Camera* camera = nullptr;
    root.Child(name, [&](ObjectBuilder& b) {
        b.Tag("MainCamera").At(pose.position).Euler(pose.euler);
        b.With<engine::Camera>([&](engine::Camera& c) {
            // A positive orthographic size selects that projection and leaves fieldOfView unused;
            // zero or less selects perspective.
            if (pose.orthographicSize > 0.0f) {
                c.SetOrthographic(true);
                c.SetOrthographicSize(pose.orthographicSize);
            } else {
                c.SetFieldOfView(pose.fieldOfView);
            }
            c.SetNearClipPlane(0.1f);
            c.SetFarClipPlane(100.0f);
            c.SetClearFlags(engine::CameraClearFlags::Skybox);
            c.SetBackgroundColor(pose.background);
            // The canvases draw the UI layer (and its particle effects) themselves.
            const auto ui = engine::LayerMask::Of(engine::LayerMask::NameToLayer("UI"));
            // Inverting the single-layer mask keeps every layer but that one: were UI layer 5, its
            // mask would be 32 and only that bit would be cleared.
            c.SetCullingMask(engine::LayerMask(~ui.value));
            // Comes after the projection is set, so the fitting starts from the pose's own size or
            // field of view.
            FitToScreens(c);
            camera = &c;
        });
        // Lets pointer events reach scene objects with colliders through this camera.
        b.With<engine::PhysicsRaycaster>();
    });
    return *camera;
}

}  // namespace game::stage
