/*
 * Takes a snapshot of the scene's lights, ambient colours and fog as plain values. Gather picks
 * the sun first, because the loop over the remaining lights has to leave it out, then resolves
 * ambient and fog independently. Whatever it does not set keeps the struct's defaults;
 * ScenePass::Begin turns the result into uniforms.
 */
#include "engine/backend/gl/SceneLighting.h"

#include "engine/backend/gl/SkyColors.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine::gl {

namespace {
float Strength(const Light& light) {
    return light.Intensity() * light.color().grayscale();
}
}  // namespace

SceneLighting SceneLighting::Gather(SkyColors& sky) {
    SceneLighting out;
    const std::vector<Light*> lights = RenderSystem::Get().Lights();

    const Light* sun = nullptr;
    if (Light* chosen = RenderSettings::Sun().Get(); chosen && chosen->IsActiveAndEnabled()) sun = chosen;
    // The strict comparison keeps the earlier light on a tie: strengths 1, 2, 2 select the second.
    if (!sun)
        for (const Light* l : lights)
            if (l->Type() == LightType::Directional && (!sun || Strength(*l) > Strength(*sun))) sun = l;
    if (sun) {
        out.hasSun = true;
        out.sunDirection = sun->transform().Forward();
        out.sunColor = sun->color() * sun->Intensity();
        out.sunShadows = sun->Shadows();
        out.sunShadowStrength = sun->ShadowStrength();
    }
    for (const Light* l : lights) {
        // Skipping the sun prevents it from lighting the scene twice. Once MaxLights are stored,
        // later lights are dropped whatever their strength.
        if (l == sun || out.lightCount == MaxLights) continue;
        ExtraLight& e = out.lights[static_cast<std::size_t>(out.lightCount++)];
        e.point = l->Type() == LightType::Point;
        // For a directional light this is the way the light travels; ScenePass::Begin negates it
        // for the shader.
        e.positionOrDirection = e.point ? l->transform().Position() : l->transform().Forward();
        e.color = l->color() * l->Intensity();
        e.range = l->Range();
    }

    switch (RenderSettings::ambientMode()) {
        case AmbientMode::Flat:
            // Three equal colours make the shader's blend by normal come out the same in every
            // direction.
            out.ambientSky = out.ambientEquator = out.ambientGround = RenderSettings::AmbientLight();
            break;
        case AmbientMode::Skybox:
            if (const std::shared_ptr<Material> skybox = RenderSettings::Skybox()) {
                const SkyGradient g = sky.Of(*skybox);
                out.ambientSky = g.sky;
                out.ambientEquator = g.horizon;
                out.ambientGround = g.ground;
                break;
            }
            // Without a skybox material the three trilight colours stand in.
            [[fallthrough]];
        case AmbientMode::Trilight:
        default:
            out.ambientSky = RenderSettings::AmbientSkyColor();
            out.ambientEquator = RenderSettings::AmbientEquatorColor();
            out.ambientGround = RenderSettings::AmbientGroundColor();
            break;
    }

    // With fog off, fogMode stays 0 and the shader skips the fog step.
    if (RenderSettings::Fog()) {
        // These numbers are a contract with FogFactor in ScenePass's fragment shader, which tests
        // for 1 and 2 and treats any other non-zero mode as squared.
        switch (RenderSettings::fogMode()) {
            case FogMode::Linear:
                out.fogMode = 1;
                break;
            case FogMode::Exponential:
                out.fogMode = 2;
                break;
            case FogMode::ExponentialSquared:
                out.fogMode = 3;
                break;
        }
        out.fogColor = RenderSettings::FogColor();
        out.fogStart = RenderSettings::FogStartDistance();
        out.fogEnd = RenderSettings::FogEndDistance();
        out.fogDensity = RenderSettings::FogDensity();
    }
    return out;
}

}  // namespace engine::gl
