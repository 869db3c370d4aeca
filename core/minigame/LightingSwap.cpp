/*
 * Moves the scene-wide lighting between a captured record of the main scene and the overrides of
 * whichever scene is running. The capture has to come before the first apply, because apply and
 * restore both fall back on that record and a later capture would take an override for the
 * default. Nothing is stored here: the state lives in the engine's global settings and in the
 * caller's record.
 */
#include "core/minigame/LightingSwap.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

namespace game {

using engine::RenderSettings;

namespace {
// An empty ref is skipped, so a main scene without a sun can still be swapped and restored.
void SetActiveIfPresent(const engine::Ref<engine::Light>& light, bool active) {
    if (light) light->gameObject().SetActive(active);
}
}  // namespace

DefaultRenderSettingsRecord CaptureDefaultRenderSettings() {
    DefaultRenderSettingsRecord r;
    r.Skybox = RenderSettings::Skybox();
    // Reduced to a yes or no: a flat ambient mode is recorded as false, and so is any other mode
    // that is not Skybox.
    r.UseSkyboxForEnvLighting = RenderSettings::ambientMode() == engine::AmbientMode::Skybox;
    r.Sun = RenderSettings::Sun();
    r.AmbientLight = RenderSettings::AmbientLight();
    r.ShadowDistance = engine::QualitySettings::ShadowDistance();
    r.UseFog = RenderSettings::Fog();
    r.FogMode = RenderSettings::fogMode();
    r.FogColor = RenderSettings::FogColor();
    r.FogStart = RenderSettings::FogStartDistance();
    r.FogEnd = RenderSettings::FogEndDistance();
    r.FogStrength = RenderSettings::FogDensity();
    return r;
}

void ApplyLightAndShadowSettings(const ILightAndShadowSettingsOverridable& settings,
                                 const DefaultRenderSettingsRecord& defaults) {
    auto skybox = settings.CustomSkyBox();
    RenderSettings::SetSkybox(skybox ? skybox : defaults.Skybox);

    // Written even without an override, since the previous scene's distance may still be set:
    // after a scene that asked for 30, one that asks for nothing gets the captured distance back.
    engine::QualitySettings::SetShadowDistance(
        settings.UseCustomShadowDistance() ? settings.CustomShadowDistance() : defaults.ShadowDistance);

    if (settings.UseSkyBoxAsEnvironmentLightingSource()) {
        RenderSettings::SetAmbientMode(engine::AmbientMode::Skybox);
        RenderSettings::SetAmbientLight(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    } else {
        RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
        RenderSettings::SetAmbientLight(settings.AmbientColor());
    }

    engine::Ref<engine::Light> sun = settings.CustomSun();
    if (!sun) {
        RenderSettings::SetSun(defaults.Sun);
        SetActiveIfPresent(defaults.Sun, true);
    } else {
        RenderSettings::SetSun(sun);
        // A scene may name the default sun as its own; without this test the light just made the
        // sun would be switched off.
        if (defaults.Sun != sun) SetActiveIfPresent(defaults.Sun, false);
    }

    RenderSettings::SetFog(false);
    // Comes last so that the refresh works from the new skybox and ambient values.
    engine::DynamicGI::UpdateEnvironment();
}

void RestoreDefaultRenderSettings(const DefaultRenderSettingsRecord& defaults) {
    RenderSettings::SetSkybox(defaults.Skybox);
    SetActiveIfPresent(defaults.Sun, true);
    RenderSettings::SetSun(defaults.Sun);
    RenderSettings::SetFog(defaults.UseFog);
    RenderSettings::SetFogMode(defaults.FogMode);
    RenderSettings::SetFogColor(defaults.FogColor);
    RenderSettings::SetFogStartDistance(defaults.FogStart);
    RenderSettings::SetFogEndDistance(defaults.FogEnd);
    RenderSettings::SetFogDensity(defaults.FogStrength);
    engine::DynamicGI::UpdateEnvironment();
}

}  // namespace game
