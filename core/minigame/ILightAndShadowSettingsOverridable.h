#pragma once
// The lighting a scene brings with it and the mini-game host swaps in while that scene runs:
// a skybox, a sun, the ambient source, a shadow distance and fog settings. Mini-games, micro
// games and the meta-game scenes (chest room, shops, saga map) implement it; the host applies
// it with ApplyLightAndShadowSettings (core/minigame/LightingSwap.h).
//
// Absent values: a null skybox keeps the main scene's default skybox, an empty sun keeps the
// default sun. The host never turns fog on from these settings (mini-games play without fog);
// only the single-mini-game harness (Manipulator) applies the fog values.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace game {

class ILightAndShadowSettingsOverridable {
public:
    virtual ~ILightAndShadowSettingsOverridable() = default;

    virtual std::shared_ptr<engine::Material> CustomSkyBox() const = 0;
    virtual engine::Ref<engine::Light> CustomSun() const = 0;
    // Ambient light from the skybox (true) or the flat AmbientColor (false).
    virtual bool UseSkyBoxAsEnvironmentLightingSource() const = 0;
    virtual engine::Color AmbientColor() const = 0;
    virtual bool UseCustomShadowDistance() const = 0;
    // World units.
    virtual float CustomShadowDistance() const = 0;
    virtual bool UseFog() const = 0;
    virtual engine::Color FogColor() const = 0;
    virtual engine::FogMode FogMode() const = 0;
    virtual float FogStart() const = 0;
    virtual float FogEnd() const = 0;
    // Fog density.
    virtual float FogStrength() const = 0;
};

}  // namespace game
