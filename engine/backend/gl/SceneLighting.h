#pragma once
// The scene-wide lighting of one camera render, gathered from RenderSettings and the enabled
// lights into the values the mesh shader takes.
//
// - Sun: RenderSettings::Sun() when it is set, active and enabled; otherwise the brightest
//   enabled directional light (intensity times the colour's luma; the first on a tie); none if
//   there is none. Its colour is colour x intensity; its shadows and shadow strength are the
//   light's (ShadowPass.h draws them).
// - Other lights: up to MaxLights more, in creation order: point lights (position, range) and
//   further directional lights. A point light fades smoothly to nothing at its range:
//   (1 - (d / range)^2)^2.
// - Ambient: Flat is AmbientLight() everywhere; Trilight blends AmbientSkyColor (normal up),
//   AmbientEquatorColor (sideways) and AmbientGroundColor (down); Skybox takes the same three
//   from the skybox (SkyColors.h), or the trilight colours when there is no skybox.
// - Fog: off, or its mode with colour, start, end and density (RenderSettings::FogFactor is the
//   formula the shader evaluates per pixel, at the view-space distance).
//
// Colours are used as they are (no sRGB conversion), so on screen they match the values scene
// code writes, as a phone engine's gamma colour space does.

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"

namespace engine::gl {

class SkyColors;

struct SceneLighting {
    static constexpr int MaxLights = 4;

    struct ExtraLight {
        bool point = true;
        Vector3 positionOrDirection;  // point: world position; directional: direction of travel
        Color color;                  // colour x intensity
        float range = 10.0f;
    };

    bool hasSun = false;
    Vector3 sunDirection{0.0f, -1.0f, 0.0f};  // the direction the light travels (Forward())
    Color sunColor = Color::black;
    LightShadows sunShadows = LightShadows::None;
    float sunShadowStrength = 1.0f;
    std::array<ExtraLight, MaxLights> lights{};
    int lightCount = 0;

    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;

    int fogMode = 0;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
    Color fogColor;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;

    // From the current world's render settings and lights.
    static SceneLighting Gather(SkyColors& sky);
};

}  // namespace engine::gl
