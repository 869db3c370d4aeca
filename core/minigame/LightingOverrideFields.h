#pragma once
// The editor-set lighting fields that the mini-game and micro-game bases share, and their
// ILightAndShadowSettingsOverridable getters. Defaults: no custom skybox, ambient light from the
// skybox, no custom shadow distance (the custom value is 30), no fog (mode exponential squared,
// grey, density 0.01, linear range 0 to 300), no custom sun.
//
// Scene builder code sets the fields through the Set... calls.

#include <memory>
#include <utility>

#include "core/minigame/ILightAndShadowSettingsOverridable.h"

namespace game {

class LightingOverrideFields : public ILightAndShadowSettingsOverridable {
public:
    std::shared_ptr<engine::Material> CustomSkyBox() const override { return _customSkyBox; }
    engine::Ref<engine::Light> CustomSun() const override { return _customSun; }
    bool UseSkyBoxAsEnvironmentLightingSource() const override {
        return _useSkyBoxAsEnvironmentLightingSource;
    }
    engine::Color AmbientColor() const override { return _ambientColor; }
    bool UseCustomShadowDistance() const override { return _useCustomShadowDistance; }
    float CustomShadowDistance() const override { return _customShadowDistance; }
    bool UseFog() const override { return _useFog; }
    engine::Color FogColor() const override { return _fogColor; }
    engine::FogMode FogMode() const override { return _fogMode; }
    float FogStart() const override { return _fogStart; }
    float FogEnd() const override { return _fogEnd; }
    float FogStrength() const override { return _fogStrength; }

    void SetCustomSkyBox(std::shared_ptr<engine::Material> skybox) { _customSkyBox = std::move(skybox); }
    void SetUseSkyBoxAsEnvironmentLightingSource(bool use) { _useSkyBoxAsEnvironmentLightingSource = use; }
    void SetAmbientColor(const engine::Color& color) { _ambientColor = color; }
    void SetUseCustomShadowDistance(bool use) { _useCustomShadowDistance = use; }
    void SetCustomShadowDistance(float distance) { _customShadowDistance = distance; }
    void SetUseFog(bool use) { _useFog = use; }
    void SetFogColor(const engine::Color& color) { _fogColor = color; }
    void SetFogMode(engine::FogMode mode) { _fogMode = mode; }
    void SetFogStart(float start) { _fogStart = start; }
    void SetFogEnd(float end) { _fogEnd = end; }
    void SetFogStrength(float density) { _fogStrength = density; }
    void SetCustomSun(engine::Ref<engine::Light> sun) { _customSun = std::move(sun); }

private:
    std::shared_ptr<engine::Material> _customSkyBox;
    bool _useSkyBoxAsEnvironmentLightingSource = true;
    engine::Color _ambientColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _useCustomShadowDistance = false;
    float _customShadowDistance = 30.0f;
    bool _useFog = false;
    engine::Color _fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::FogMode _fogMode = engine::FogMode::ExponentialSquared;
    float _fogStart = 0.0f;
    float _fogEnd = 300.0f;
    float _fogStrength = 0.01f;
    engine::Ref<engine::Light> _customSun;
};

}  // namespace game
