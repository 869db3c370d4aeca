/*
 * Keeps the skybox, sun, ambient and fog values in one State per engine world, read through Get()
 * and written through Mutable(). The setters store what they are given, except that the fog
 * density is checked first. FogFactor() turns the fog fields into one visibility factor. DynamicGI
 * keeps its request counter in the same State, so the count starts again with a new world.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/core/WorldStatic.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
// The initialisers are the defaults listed in the header, so a change here has to be made there
// too.
struct State {
    std::shared_ptr<Material> skybox;
    Ref<Light> sun;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSky{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquator{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGround{0.047f, 0.043f, 0.035f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;
    std::uint64_t environmentUpdates = 0;
};

StaticValue<State>& Settings() {
    static StaticValue<State> state;
    return state;
}
State& Mutable() {
    return Settings().Mutable();
}
const State& Get() {
    return Settings().Get();
}
}  // namespace

std::shared_ptr<Material> RenderSettings::Skybox() {
    return Get().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    Mutable().skybox = std::move(material);
}
Ref<Light> RenderSettings::Sun() {
    return Get().sun;
}
void RenderSettings::SetSun(Ref<Light> light) {
    Mutable().sun = std::move(light);
}

AmbientMode RenderSettings::ambientMode() {
    return Get().ambientMode;
}
void RenderSettings::SetAmbientMode(AmbientMode mode) {
    Mutable().ambientMode = mode;
}
Color RenderSettings::AmbientLight() {
    return Get().ambientSky;
}
// Writes the sky field, so the upper colour of the Trilight blend changes with it.
void RenderSettings::SetAmbientLight(const Color& color) {
    Mutable().ambientSky = color;
}
Color RenderSettings::AmbientEquatorColor() {
    return Get().ambientEquator;
}
void RenderSettings::SetAmbientEquatorColor(const Color& color) {
    Mutable().ambientEquator = color;
}
Color RenderSettings::AmbientGroundColor() {
    return Get().ambientGround;
}
void RenderSettings::SetAmbientGroundColor(const Color& color) {
    Mutable().ambientGround = color;
}

bool RenderSettings::Fog() {
    return Get().fog;
}
void RenderSettings::SetFog(bool enabled) {
    Mutable().fog = enabled;
}
FogMode RenderSettings::fogMode() {
    return Get().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    Mutable().fogMode = mode;
}
Color RenderSettings::FogColor() {
    return Get().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    Mutable().fogColor = color;
}
float RenderSettings::FogStartDistance() {
    return Get().fogStart;
}
// Start and end are stored unchecked and can be equal between two setter calls; FogFactor()
// handles that case.
void RenderSettings::SetFogStartDistance(float distance) {
    Mutable().fogStart = distance;
}
float RenderSettings::FogEndDistance() {
    return Get().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    Mutable().fogEnd = distance;
}
float RenderSettings::FogDensity() {
    return Get().fogDensity;
}

void RenderSettings::SetFogDensity(float density) {
    // The negated comparison also catches NaN, for which every ordered comparison is false;
    // isfinite then catches positive infinity.
    if (!(density >= 0.0f) || !std::isfinite(density)) {
        log::Error("fog density {} is negative or not finite; kept {}", density, Get().fogDensity);
        return;
    }
    Mutable().fogDensity = density;
}

float RenderSettings::FogFactor(float viewDistance) {
    const State& s = Get();
    if (!s.fog) return 1.0f;
    switch (s.fogMode) {
        case FogMode::Linear:
            // Equal distances would divide by zero, so the fog becomes a hard step at that
            // distance.
            if (s.fogEnd == s.fogStart) return viewDistance < s.fogEnd ? 1.0f : 0.0f;
            // With start 0 and end 300, distance 75 gives 225 / 300 = 0.75, and distance 400 gives
            // a negative value that clamps to 0.
            return Mathf::Clamp01((s.fogEnd - viewDistance) / (s.fogEnd - s.fogStart));
        case FogMode::Exponential:
            return Mathf::Clamp01(std::exp(-s.fogDensity * viewDistance));
        case FogMode::ExponentialSquared:
        default: {
            // With density 0.01, distance 100 gives d = 1 and a factor near 0.37; distance 200
            // gives d = 2 and exp(-4), near 0.02.
            const float d = s.fogDensity * viewDistance;
            return Mathf::Clamp01(std::exp(-d * d));
        }
    }
}

void DynamicGI::UpdateEnvironment() {
    ++Mutable().environmentUpdates;
}
std::uint64_t DynamicGI::EnvironmentUpdateCount() {
    return Get().environmentUpdates;
}

}  // namespace engine
