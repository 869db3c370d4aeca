/*
 * Generates a plain clean texture and a copy with noise-shaped dirt, and counts the texels that
 * differ. Three noise layers share one seeded random source: two are mixed into a field that
 * decides where dirt lies, the third picks its shade. The field is ranked first to find the
 * threshold for the wanted coverage, and only then are texels painted. TintRect stands apart and
 * multiplies a colour into part of an existing texture.
 */
#include "minigames/shared/scene/DirtTexture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/RandomSource.h"

namespace game::stage {

namespace {

// Smooth value noise: random values on a lattice `cell` texels apart, blended with smoothstep.
class ValueNoise {
public:
    // The two extra lattice lines leave room for the right and lower neighbours of the last texel.
    // Width 256 with cell 32 gives 8 + 2 = 10 columns; texel 255 falls in cell 7 and reads columns
    // 7 and 8.
    ValueNoise(int width, int height, float cell, engine::RandomSource& random)
        : _cell(std::max(cell, 1.0f)),
          _columns(static_cast<int>(std::ceil(static_cast<float>(width) / _cell)) + 2),
          _rows(static_cast<int>(std::ceil(static_cast<float>(height) / _cell)) + 2),
          _values(static_cast<std::size_t>(_columns * _rows)) {
        for (float& v : _values) v = random.Value();
    }

    // Coordinates must not be negative: the casts round towards zero, and Value limits indices
    // only from above.
    float At(float x, float y) const {
        const float gx = x / _cell;
        const float gy = y / _cell;
        const int x0 = static_cast<int>(gx);
        const int y0 = static_cast<int>(gy);
        const float tx = Smooth(gx - static_cast<float>(x0));
        const float ty = Smooth(gy - static_cast<float>(y0));
        const float a = engine::Mathf::Lerp(Value(x0, y0), Value(x0 + 1, y0), tx);
        const float b = engine::Mathf::Lerp(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), tx);
        return engine::Mathf::Lerp(a, b, ty);
    }

private:
    // The slope is 0 at both ends, so neighbouring cells join without a crease; 0.25 gives
    // 0.15625.
    static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
    float Value(int x, int y) const {
        return _values[static_cast<std::size_t>(std::min(y, _rows - 1) * _columns +
                                                std::min(x, _columns - 1))];
    }

    // _cell, _columns and _rows must stay declared in this order before _values, since each is
    // initialised from those above it.
    float _cell;
    int _columns;
    int _rows;
    std::vector<float> _values;
};

constexpr float kEdgeWidth = 0.06f;  // noise units over which a blob's edge fades in

}  // namespace

DirtTextures MakeDirtTextures(const DirtLook& look) {
    const int w = look.width;
    const int h = look.height;
    engine::RandomSource random(look.seed);
    // Each layer draws its values from the same source on construction, so reordering these three
    // lines changes the pattern for a given seed.
    const ValueNoise shape(w, h, look.featureTexels, random);
    const ValueNoise detail(w, h, look.featureTexels * 0.3f, random);
    const ValueNoise tint(w, h, look.featureTexels * 0.6f, random);

    std::vector<float> field(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            // The weights add up to 1, which keeps the field within the range of the noise values.
            field[static_cast<std::size_t>(y * w + x)] = 0.72f * shape.At(fx, fy) + 0.28f * detail.At(fx, fy);
        }

    // The threshold that puts `coverage` of the texels above it.
    const float coverage = engine::Mathf::Clamp01(look.coverage);
    // Ranking reorders its input, so it works on a copy; field must stay in texel order for
    // painting.
    std::vector<float> sorted = field;
    // With 101 texels and coverage 0.25 the rank is 0.75 * 100 = 75, leaving 25 texels ranked
    // above it. The texture needs at least one texel.
    const auto rank = static_cast<std::size_t>((1.0f - coverage) * static_cast<float>(sorted.size() - 1));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank), sorted.end());
    // At coverage 0, a threshold of 2 turns even a field value of 1 into an amount far below 0, so
    // nothing is painted.
    const float threshold = coverage <= 0.0f ? 2.0f : sorted[rank];

    DirtTextures out;
    const engine::Color32 clean(look.clean);
    out.clean = std::make_shared<engine::Texture2D>(w, h, clean, look.name + "Clean");
    out.dirty = std::make_shared<engine::Texture2D>(w, h, clean, look.name);
    std::span<engine::Color32> pixels = out.dirty->MutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            // The mask is asked at the texel's centre in 0 to 1 coordinates. Coverage was ranked
            // over the whole texture, so masked texels are not made up for elsewhere.
            if (look.where && !look.where((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                          (static_cast<float>(y) + 0.5f) / static_cast<float>(h)))
                continue;
            // The amount is 0.5 at the threshold and runs from 0 to 1 between 0.03 below and 0.03
            // above it.
            const float amount = engine::Mathf::Clamp01((field[i] - threshold) / kEdgeWidth + 0.5f);
            if (amount <= 0.0f) continue;
            const float shade = tint.At(static_cast<float>(x), static_cast<float>(y));
            const engine::Color grime = engine::Color::Lerp(look.dirtDark, look.dirtLight, shade);
            // Even the faintest painted texel takes at least 35% grime; an amount of 0.5 gives
            // 0.675.
            pixels[i] = engine::Color32(engine::Color::Lerp(look.clean, grime, 0.35f + 0.65f * amount));
        }
    out.dirty->MarkAllDirty();
    // Counts by final colour, so a painted texel that ends up equal to the clean colour is left
    // out.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (!(pixels[i] == clean)) ++out.dirtyTexels;
    return out;
}

// The rectangle is in fractions of the texture: x 0.25 and width 0.5 on 64 texels cover columns 16
// to 47. Parts outside are cut off, alpha becomes 1, and repeated calls multiply again.
void TintRect(engine::Texture2D& texture, const engine::Rect& rect, const engine::Color& color) {
    const int w = texture.Width(), h = texture.Height();
    const int x0 = static_cast<int>(rect.x * w), x1 = static_cast<int>((rect.x + rect.width) * w);
    const int y0 = static_cast<int>(rect.y * h), y1 = static_cast<int>((rect.y + rect.height) * h);
    for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
            const engine::Color c = texture.GetPixel(x, y);
            texture.SetPixel(x, y, engine::Color(c.r * color.r, c.g * color.g, c.b * color.b, 1.0f));
        }
}

}  // namespace game::stage
