/*
 * Lights the scene once, on waking, from one mini-game's overrides, then starts that mini-game. It
 * writes straight to the global render settings and keeps no record of the earlier values.
 */
#include "core/minigame/Manipulator.h"

#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

namespace game {

using engine::RenderSettings;

void Manipulator::Awake() {
    // Without a mini-game the scene's lighting stays untouched, as the return comes before the
    // first write.
    if (!_manager) {
        engine::log::Error("Manipulator: no mini-game to run");
        return;
    }
    MiniGameManager& m = *_manager;
    if (auto skybox = m.CustomSkyBox()) RenderSettings::SetSkybox(skybox);
    if (m.UseCustomShadowDistance()) engine::QualitySettings::SetShadowDistance(m.CustomShadowDistance());
    if (m.UseSkyBoxAsEnvironmentLightingSource()) {
        RenderSettings::SetAmbientMode(engine::AmbientMode::Skybox);
        RenderSettings::SetAmbientLight(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    } else {
        RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
        RenderSettings::SetAmbientLight(m.AmbientColor());
    }
    if (auto sun = m.CustomSun()) RenderSettings::SetSun(sun);
    if (m.UseFog()) {
        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(m.FogMode());
        RenderSettings::SetFogColor(m.FogColor());
        RenderSettings::SetFogStartDistance(m.FogStart());
        RenderSettings::SetFogEndDistance(m.FogEnd());
        RenderSettings::SetFogDensity(m.FogStrength());
    }
    engine::DynamicGI::UpdateEnvironment();
    // Activation comes last, so the mini-game's hooks and the listeners of Started already find
    // its lighting and fog in place.
    m.ActivateMiniGame(_miniGameLevelIndex);
}

}  // namespace game
