/*
 * Builds textures by writing texels straight into a new Texture2D and then marking it dirty.
 * Gradients compute a blend factor per row or per texel. Dirt takes its blotch strength from
 * DirtMask, then adds tint and grain from a second random stream and composites the result over
 * the base colour. All randomness comes from the seed in the settings, so the order of the random
 * draws is part of the result.
 */
#include "engine/render/TextureFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/RandomSource.h"

namespace engine::TextureFactory {

namespace {

// Fractal noise: octaves of Perlin noise, each twice the frequency and half the amplitude of the
// one before, normalised back to about 0..1.
float Fractal(float x, float y, int octaves, Vector2 offset) {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f, frequency = 1.0f;
    for (int o = 0; o < octaves; ++o) {
        // Each octave has its own offset so lattice points (where Perlin is 0.5) do not line up.
        sum += amplitude * Mathf::PerlinNoise(x * frequency + offset.x + 17.31f * static_cast<float>(o),
                                              y * frequency + offset.y + 41.77f * static_cast<float>(o));
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    // Dividing by the sum of the amplitudes keeps the range independent of the octave count: three
    // octaves give 1 + 0.5 + 0.25 = 1.75.
    return sum / total;
}

// "Over" compositing of non-premultiplied colours.
Color Over(const Color& top, float topAlpha, const Color& base) {
    const float a = topAlpha + base.a * (1.0f - topAlpha);
    // Nothing is visible here, and the division below would be by zero. The base colour is kept
    // with alpha 0.
    if (a <= 0.0f) return Color(base.r, base.g, base.b, 0.0f);
    // The base counts only as far as the top lets it through. A top alpha of 0.5 over an opaque
    // base gives weights 0.5 and 0.5 and a result alpha of 1.
    const float baseWeight = base.a * (1.0f - topAlpha);
    return {(top.r * topAlpha + base.r * baseWeight) / a, (top.g * topAlpha + base.g * baseWeight) / a,
            (top.b * topAlpha + base.b * baseWeight) / a, a};
}

Vector2 Offset(RandomSource& random) {
    // Braces evaluate left to right, so x always takes the first draw and a seed gives the same
    // offset everywhere.
    return {random.Range(0.0f, 200.0f), random.Range(0.0f, 200.0f)};
}

}  // namespace

std::shared_ptr<Texture2D> Solid(int width, int height, Color color) {
    return std::make_shared<Texture2D>(width, height, Color32(color), "Solid");
}

std::shared_ptr<Texture2D> VerticalGradient(int width, int height, Color bottom, Color top) {
    auto tex = std::make_shared<Texture2D>(width, height, "VerticalGradient");
    auto pixels = tex->MutablePixels();
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes the last row reach exactly 1: five rows give 0, 0.25, 0.5,
        // 0.75 and 1. A single row would divide by zero, so it takes the bottom colour.
        const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        const Color32 c(Color::Lerp(bottom, top, t));
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width, c);
    }
    // Writes through the span are not tracked, so the region has to be reported by hand.
    tex->MarkAllDirty();
    return tex;
}

std::shared_ptr<Texture2D> RadialGradient(int width, int height, Color centre, Color edge) {
    auto tex = std::make_shared<Texture2D>(width, height, "RadialGradient");
    auto pixels = tex->MutablePixels();
    const float cx = static_cast<float>(width) * 0.5f, cy = static_cast<float>(height) * 0.5f;
    const float radius = static_cast<float>(std::min(width, height)) * 0.5f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distances are measured from texel centres, which keeps the gradient symmetric: at
            // width 4, texels 1 and 2 lie at -0.5 and 0.5.
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float t = std::sqrt(dx * dx + dy * dy) / radius;
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = Color32(Color::Lerp(centre, edge, t));
        }
    tex->MarkAllDirty();
    return tex;
}

std::vector<float> DirtMask(int width, int height, const DirtSettings& settings) {
    // Checked before the noise array is allocated and before the division by width.
    if (width < 1 || height < 1 || width > Texture::MaxSize || height > Texture::MaxSize)
        throw std::invalid_argument("dirt mask size is outside 1..Texture::MaxSize");
    RandomSource random(settings.seed);
    const Vector2 offset = Offset(random);
    const int octaves = std::clamp(settings.octaves, 1, 8);
    // Both axes use the width, so blotches are not stretched on a non-square texture. Scale 4 at
    // width 512 advances the noise by 1/128 per texel.
    const float cyclesPerTexel = Mathf::Max(settings.scale, 0.01f) / static_cast<float>(width);

    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<float> noise(count);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            noise[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] =
                Fractal(static_cast<float>(x) * cyclesPerTexel, static_cast<float>(y) * cyclesPerTexel,
                        octaves, offset);

    // Thresholds from the noise's own distribution: the top `coverage` of the values is fully
    // dirty, the next `softness` fades out.
    const float coverage = Mathf::Clamp01(settings.coverage);
    // The soft band can only take what full coverage leaves: coverage 0.9 with softness 0.3 gives
    // a band of 0.1.
    const float softness = Mathf::Clamp(settings.softness, 0.0f, 1.0f - coverage);
    // Finds the value at a given fraction of the sorted order. It works on a copy because
    // nth_element reorders its input, while the noise must stay in texel order. With 101 texels,
    // fraction 0.75 picks index 75.
    auto quantile = [&](float fraction) {
        std::vector<float> sorted = noise;
        const auto k = static_cast<std::size_t>(Mathf::Clamp01(fraction) * static_cast<float>(count - 1));
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(k), sorted.end());
        return sorted[k];
    };
    // No value reaches infinity, so coverage 0 leaves no fully dirty texel.
    const float full = coverage > 0.0f ? quantile(1.0f - coverage) : Mathf::Infinity;
    const float none = softness > 0.0f ? quantile(1.0f - coverage - softness) : full;

    for (float& n : noise) {
        // Tested first so that a value equal to the threshold counts as dirty even when both
        // thresholds coincide. The next test catches equal thresholds before the division by their
        // difference.
        if (n >= full)
            n = 1.0f;
        else if (n <= none || full == none)
            n = 0.0f;
        else
            n = Mathf::SmoothStep(0.0f, 1.0f, (n - none) / (full - none));
    }
    return noise;
}

std::shared_ptr<Texture2D> Dirt(int width, int height, const DirtSettings& settings) {
    // Created before the mask, so a bad size is refused by the Texture2D constructor.
    auto tex = std::make_shared<Texture2D>(width, height, "Dirt");
    const std::vector<float> mask = DirtMask(width, height, settings);

    // A seed altered by a fixed constant starts a separate stream, so grain and tint do not reuse
    // the offset that shaped the blotches. Changing the constant changes every generated texture.
    RandomSource random(settings.seed ^ 0x9e3779b97f4a7c15ull);
    const Vector2 grainOffset = Offset(random), tintOffset = Offset(random);
    // Grain is twelve times finer than the tint below: at scale 4 it has 96 cycles across the
    // width against 8.
    const float grainCycles = 24.0f * Mathf::Max(settings.scale, 0.01f) / static_cast<float>(width);
    const float tintCycles = 2.0f * Mathf::Max(settings.scale, 0.01f) / static_cast<float>(width);
    const float grain = Mathf::Clamp01(settings.grain), greyness = Mathf::Clamp01(settings.greyness);
    const float opacity = Mathf::Clamp01(settings.opacity);
    const float dirtGrey = settings.dirt.grayscale();
    const Color grey(dirtGrey, dirtGrey, dirtGrey, settings.dirt.a);

    auto pixels = tex->MutablePixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Broad patches drift between brown and grey; fine grain varies the brightness.
            const float tint = Fractal(fx * tintCycles, fy * tintCycles, 2, tintOffset);
            const float speck = Fractal(fx * grainCycles, fy * grainCycles, 2, grainOffset);
            Color dirt = Color::Lerp(settings.dirt, grey, greyness * Mathf::SmoothStep(0.0f, 1.0f, tint));
            // The noise is centred on 0.5, so the average brightness stays near 1. With grain 0.3,
            // a speck of 1 gives 1.24 and a speck of 0 gives 0.76.
            const float brightness = 1.0f + grain * (speck - 0.5f) * 1.6f;
            dirt = Color(dirt.r * brightness, dirt.g * brightness, dirt.b * brightness, 1.0f);
            // Over reads only this value for the top layer, so mask, opacity and the dirt colour's
            // own alpha must all be multiplied in here.
            const float alpha = mask[i] * opacity * settings.dirt.a;
            pixels[i] = Color32(Over(dirt, alpha, settings.base));
        }
    tex->MarkAllDirty();
    return tex;
}

}  // namespace engine::TextureFactory
