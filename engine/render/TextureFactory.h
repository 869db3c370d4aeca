#pragma once
// Procedural textures for scenes: solid colours, gradients and dirt.
//
// Dirt is what the cleaning mini-games paint away: soft-edged blotches of desaturated browns and
// greys with a fine grain, composited over a base colour (or over transparency, for a dirt layer
// drawn on top of a clean surface). The blotches come from fractal Perlin noise
// (Mathf::PerlinNoise, several octaves) shifted by the seed; the threshold is chosen from the
// noise values themselves so that `coverage` is the fraction of texels fully dirty and `softness`
// the further fraction in the soft edge band. A seed gives the same texture on every run.
// Sizes follow Texture2D (1..Texture::MaxSize; otherwise std::invalid_argument).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine::TextureFactory {

std::shared_ptr<Texture2D> Solid(int width, int height, Color color);
// Row 0 is `bottom`, the top row `top`, linear in between.
std::shared_ptr<Texture2D> VerticalGradient(int width, int height, Color bottom, Color top);
// `centre` at the middle, `edge` at half the smaller side from it and beyond.
std::shared_ptr<Texture2D> RadialGradient(int width, int height, Color centre, Color edge);

struct DirtSettings {
    Color base = Color::white;              // under the dirt; alpha 0 makes a dirt-only layer
    Color dirt{0.34f, 0.27f, 0.19f, 1.0f};  // mean dirt colour: a muddy brown
    float coverage = 0.5f;                  // 0..1, fraction of fully dirty texels
    float softness = 0.15f;                 // 0..1, fraction of texels in the soft edge band
    float scale = 4.0f;                     // blotches across the width (noise cycles)
    int octaves = 4;                        // 1..8
    float grain = 0.3f;                     // 0..1, strength of the fine brightness variation
    float greyness = 0.4f;                  // 0..1, how far some blotches drift toward grey
    float opacity = 1.0f;                   // 0..1, alpha of fully dirty texels
    std::uint64_t seed = 1;
};

std::shared_ptr<Texture2D> Dirt(int width, int height, const DirtSettings& settings = {});

// Dirt strength of each texel in 0..1 (the blotch mask before colouring), row-major from the
// bottom row; the same mask Dirt() uses, for code that needs to know where dirt is.
std::vector<float> DirtMask(int width, int height, const DirtSettings& settings = {});

}  // namespace engine::TextureFactory
