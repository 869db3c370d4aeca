#pragma once
// A light. Directional lights shine along the object's Forward() (the sun); point lights shine
// from the object's position out to Range(). Lit while active and enabled; the render system
// lists those for the backend. Intensity multiplies the colour (1 is the familiar default for
// a directional light).
//
// Shadows: the window backend draws the sun's (RenderSettings::Sun(), else the brightest
// directional light) when Shadows() is Hard or Soft, out to QualitySettings::ShadowDistance().
// ShadowStrength() darkens the shadowed part of the light's own contribution: 1 takes all of it
// away (only ambient light is left), 0 draws no shadow. Point lights cast none.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light final : public Component {
public:
    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    Color color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity);  // negative values are logged and skipped
    float Range() const { return _range; }
    void SetRange(float range);  // must be positive
    LightShadows Shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }
    float ShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength);  // clamped to 0..1; NaN is logged and skipped

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType _type = LightType::Directional;
    Color _color{1.0f, 0.957f, 0.839f, 1.0f};
    float _intensity = 1.0f;
    float _range = 10.0f;
    LightShadows _shadows = LightShadows::None;
    float _shadowStrength = 1.0f;
};

}  // namespace engine
