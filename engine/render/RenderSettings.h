#pragma once
// Scene-wide lighting that every camera draws with: the skybox, the sun, ambient light and fog.
// Per engine world: the values go back to the defaults below when the world is torn down.
//
// Defaults (the familiar engine's new-scene values):
//   skybox none (cameras that clear to the skybox then clear to their background colour),
//   sun none (the backend then lights with the brightest enabled directional light),
//   ambient mode Skybox with sky (0.212, 0.227, 0.259), equator (0.114, 0.125, 0.133) and ground
//   (0.047, 0.043, 0.035); fog off, ExponentialSquared, colour (0.5, 0.5, 0.5), density 0.01,
//   start 0, end 300.
//
// Ambient: Flat uses AmbientLight() alone; Trilight blends sky (up), equator and ground (down)
// by the normal; Skybox takes it from the skybox (the backend may approximate it by the
// trilight colours). AmbientLight() is the same colour as AmbientSkyColor(), as in the familiar
// engine.
//
// Fog factor f (1 = no fog) at view distance d: Linear (end - d) / (end - start); Exponential
// exp(-density d); ExponentialSquared exp(-(density d)^2). FogFactor() computes it for the
// window backend and for tests.
//
// DynamicGI::UpdateEnvironment() asks for the environment lighting to be recomputed after a
// skybox or ambient change; the backend redoes its ambient probe when the counter moved.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Light;
class Material;

enum class AmbientMode { Skybox, Trilight, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static Ref<Light> Sun();
    static void SetSun(Ref<Light> light);

    static AmbientMode ambientMode();
    static void SetAmbientMode(AmbientMode mode);
    static Color AmbientLight();
    static void SetAmbientLight(const Color& color);
    static Color AmbientSkyColor() { return AmbientLight(); }
    static void SetAmbientSkyColor(const Color& color) { SetAmbientLight(color); }
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(const Color& color);
    static Color AmbientGroundColor();
    static void SetAmbientGroundColor(const Color& color);

    static bool Fog();
    static void SetFog(bool enabled);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);
    static float FogDensity();
    static void SetFogDensity(float density);  // negative values are logged and skipped

    // 1 when fog is off; otherwise the factor above, clamped to 0..1.
    static float FogFactor(float viewDistance);
};

struct DynamicGI {
    static void UpdateEnvironment();
    // How many times UpdateEnvironment() ran in this world.
    static std::uint64_t EnvironmentUpdateCount();
};

}  // namespace engine
