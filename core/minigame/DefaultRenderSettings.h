#pragma once
// The main scene's own lighting, captured once when a host initialises and put back when a
// mini-game is taken down (see LightingSwap.h for what is restored and what is not).
//
// The hosts keep it as a world static (`MiniGameSystemManager::DefaultRenderSettings`,
// `MicroGameSystemManager::DefaultRenderSettings`), so a new engine world starts empty.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace game {

struct DefaultRenderSettingsRecord {
    std::shared_ptr<engine::Material> Skybox;
    engine::Ref<engine::Light> Sun;
    bool UseSkyboxForEnvLighting = false;  // the ambient mode was Skybox
    engine::Color AmbientLight;
    float ShadowDistance = 0.0f;
    bool UseFog = false;
    engine::Color FogColor;
    engine::FogMode FogMode = engine::FogMode::ExponentialSquared;
    float FogStart = 0.0f;
    float FogEnd = 0.0f;
    float FogStrength = 0.0f;  // fog density
};

}  // namespace game
