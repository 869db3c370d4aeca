#pragma once
// The colours of a skybox material, shared by the sky pass (which draws them) and the lighting
// (which takes the ambient light from them when RenderSettings' ambient mode is Skybox).
//
// A Skybox material without _MainTex is a vertical gradient: _SkyColor straight up, _HorizonColor
// at the horizon, _GroundColor straight down, each multiplied by the tint (_Tint, or _Color when
// there is no _Tint). Missing colours take the defaults below: a clear day over a warm grey
// floor. With a Texture2D under _MainTex (an equirectangular image) the three colours are the
// average of the image's top, middle and bottom thirds, tinted; they are recomputed when the
// texture's version changes.

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {
class Material;
}

namespace engine::gl {

struct SkyGradient {
    static constexpr Color DefaultSky{0.33f, 0.60f, 0.93f, 1.0f};
    static constexpr Color DefaultHorizon{0.83f, 0.91f, 0.98f, 1.0f};
    static constexpr Color DefaultGround{0.56f, 0.52f, 0.48f, 1.0f};

    Color sky = DefaultSky;
    Color horizon = DefaultHorizon;
    Color ground = DefaultGround;
};

// The tint of a skybox material.
Color SkyTint(const Material& material);

// The gradient a skybox material shows, or its texture's average bands. Keeps the last textured
// result, so an unchanged texture is not averaged again.
class SkyColors {
public:
    SkyGradient Of(const Material& material);

private:
    std::uint64_t _textureId = 0;
    std::uint64_t _textureVersion = 0;
    SkyGradient _textureBands;
};

}  // namespace engine::gl
