/*
 * Turns a skybox material into three sky colours, read from its properties or averaged from its
 * image. SkyColors::Of picks the source, keeps the averages of the last Texture2D it met, and
 * tints the result on the way out. There is one cached set, so materials with different images
 * that take turns are averaged again at each switch.
 */
#include "engine/backend/gl/SkyColors.h"

#include <algorithm>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

namespace {
Color ColorOr(const Material& m, const char* name, const Color& fallback) {
    return m.HasProperty(name) ? m.GetColor(name) : fallback;
}

Color Average(const Texture2D& t, int y0, int y1) {
    double r = 0, g = 0, b = 0;
    std::size_t n = 0;
    const auto pixels = t.Pixels();
    // A sparse sample is plenty for an ambient colour, and keeps big panoramas cheap.
    const int step = std::max(1, t.Width() / 64);
    // Row y1 itself is left out. In a 1024 x 1024 image the bottom band has 341 rows, so rows
    // advance by 21 and columns by 16: 17 rows of 64 texels are read.
    for (int y = y0; y < y1; y += std::max(1, (y1 - y0) / 16)) {
        for (int x = 0; x < t.Width(); x += step) {
            const Color32 p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.Width()) +
                                     static_cast<std::size_t>(x)];
            r += p.r, g += p.g, b += p.b, ++n;
        }
    }
    if (n == 0) return Color::gray;
    const double s = 1.0 / (255.0 * static_cast<double>(n));
    return {static_cast<float>(r * s), static_cast<float>(g * s), static_cast<float>(b * s), 1.0f};
}
}  // namespace

Color SkyTint(const Material& material) {
    return material.HasProperty("_Tint") ? material.GetColor("_Tint") : material.color();
}

SkyGradient SkyColors::Of(const Material& material) {
    const Color tint = SkyTint(material);
    const std::shared_ptr<Texture> texture = material.mainTexture();
    SkyGradient out;
    if (const auto* t2d = dynamic_cast<const Texture2D*>(texture.get())) {
        if (t2d->AssetId() != _textureId || t2d->Version() != _textureVersion) {
            const int h = t2d->Height();
            // Rows run upward: the last third is the top of the sky.
            _textureBands.ground = Average(*t2d, 0, std::max(1, h / 3));
            // The min and max keep each band at least one row tall: an image one row high gives
            // row 0 to all three.
            _textureBands.horizon = Average(*t2d, h / 3, std::max(h / 3 + 1, 2 * h / 3));
            _textureBands.sky = Average(*t2d, std::min(h - 1, 2 * h / 3), h);
            _textureId = t2d->AssetId();
            _textureVersion = t2d->Version();
        }
        out = _textureBands;
    } else {
        out.sky = ColorOr(material, "_SkyColor", SkyGradient::DefaultSky);
        out.horizon = ColorOr(material, "_HorizonColor", SkyGradient::DefaultHorizon);
        out.ground = ColorOr(material, "_GroundColor", SkyGradient::DefaultGround);
    }
    // The tint is applied after the cache, so a changed tint needs no new averaging.
    out.sky = out.sky * tint;
    out.horizon = out.horizon * tint;
    out.ground = out.ground * tint;
    return out;
}

}  // namespace engine::gl
