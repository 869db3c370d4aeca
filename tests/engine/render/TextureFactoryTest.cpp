/*
 * Checks the generated textures by reading back texels: exact colours for gradients and solid
 * fills, statistics for the dirt. The dirt tests take a coverage mask from DirtMask and a texture
 * from Dirt with the same settings, then compare them index by index. That pairing holds because
 * equal settings, seed included, give equal output.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/TextureFactory.h"

namespace engine::test {
namespace {

TEST(TextureFactory, GradientsRunFromEndToEnd) {
    auto v = TextureFactory::VerticalGradient(4, 5, Color::black, Color::white);
    EXPECT_EQ(v->GetPixel32(2, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(v->GetPixel32(2, 4), Color32(255, 255, 255, 255));
    // Five rows put row 2 at 2/4 = 0.5 of the way, and 0.5 * 255 = 127.5 is expected to round up
    // to 128.
    EXPECT_EQ(v->GetPixel32(0, 2), Color32(128, 128, 128, 255));

    auto r = TextureFactory::RadialGradient(64, 32, Color::white, Color::blue);
    EXPECT_GT(r->GetPixel32(32, 16).g, 240);
    // The ramp has fully reached the outer colour at the corner, so the match is exact, while the
    // centre above is allowed a little of the blend.
    EXPECT_EQ(r->GetPixel32(0, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(TextureFactory::Solid(3, 3, Color::red)->GetPixel32(1, 1), Color32(255, 0, 0, 255));
}

TEST(TextureFactory, DirtIsSeededSoftEdgedBlotchesOfCoverage) {
    TextureFactory::DirtSettings s;
    s.coverage = 0.4f;
    s.softness = 0.2f;
    s.seed = 7;
    const auto mask = TextureFactory::DirtMask(128, 128, s);
    const auto full = std::count_if(mask.begin(), mask.end(), [](float m) { return m >= 1.0f; });
    const auto soft = std::count_if(mask.begin(), mask.end(), [](float m) { return m > 0.0f && m < 1.0f; });
    // Coverage is the share of texels at full strength. The soft rim comes on top of it: 0.4 + 0.2
    // leaves about 40% of the mask at zero. The 0.01 tolerance is some 164 of the 16384 texels.
    EXPECT_NEAR(static_cast<double>(full) / mask.size(), 0.4, 0.01);
    EXPECT_NEAR(static_cast<double>(soft) / mask.size(), 0.2, 0.01);

    // Blotches, not speckle: most dirty texels have a dirty neighbour on each side.
    int dirty = 0, clumped = 0;
    // The outermost ring is skipped so that the four neighbour lookups stay inside the mask.
    for (int y = 1; y < 127; ++y)
        for (int x = 1; x < 127; ++x) {
            auto at = [&](int px, int py) { return mask[static_cast<std::size_t>(py * 128 + px)] > 0.0f; };
            if (!at(x, y)) continue;
            ++dirty;
            if (at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1)) ++clumped;
        }
    EXPECT_GT(clumped, dirty * 9 / 10);

    const auto a = TextureFactory::Dirt(128, 128, s);
    // A second call with the same settings must repeat each pixel, so the generator may not carry
    // random state from one call to the next.
    EXPECT_EQ(a->GetPixels32(), TextureFactory::Dirt(128, 128, s)->GetPixels32());
    s.seed = 8;
    EXPECT_NE(a->GetPixels32(), TextureFactory::Dirt(128, 128, s)->GetPixels32());
}

TEST(TextureFactory, DirtLooksLikeDirt) {
    TextureFactory::DirtSettings s;
    // White has saturation 0 and value 1, so whatever darkening or tint is measured below comes
    // from the dirt.
    s.base = Color::white;
    const auto mask = TextureFactory::DirtMask(128, 128, s);
    const auto tex = TextureFactory::Dirt(128, 128, s);
    float minV = 1, maxV = 0;
    int partial = 0;
    for (int i = 0; i < 128 * 128; ++i) {
        const Color c = tex->Pixels()[static_cast<std::size_t>(i)];
        float h, sat, v;
        Color::RGBToHSV(c, h, sat, v);
        if (mask[static_cast<std::size_t>(i)] >= 1.0f) {
            EXPECT_LT(sat, 0.55f);  // desaturated
            EXPECT_LT(v, 0.6f);     // dark
            // Hue means little close to grey, hence the saturation guard. The accepted range, 0.02
            // to 0.17 of a turn, is about 7 to 61 degrees.
            if (sat > 0.1f) {       // brown, not green or blue
                EXPECT_TRUE(h > 0.02f && h < 0.17f) << "hue " << h;
            }
            minV = std::min(minV, v);
            maxV = std::max(maxV, v);
        } else if (mask[static_cast<std::size_t>(i)] > 0.0f) {
            ++partial;
            EXPECT_GT(v, minV - 1e-3f);  // between the dirt and the white base
        } else {
            // Where the mask is zero the base must come through exactly, without grain or rounding
            // drift.
            EXPECT_EQ(tex->Pixels()[static_cast<std::size_t>(i)], Color32(255, 255, 255, 255));
        }
    }
    EXPECT_GT(maxV - minV, 0.1f);  // grain: not one flat colour
    EXPECT_GT(partial, 0);

    // Over transparency: a dirt-only layer whose alpha is the mask and whose edges keep the dirt's
    // colour (no dark fringe).
    s.base = Color::clear;
    const auto layer = TextureFactory::Dirt(128, 128, s);
    for (int i = 0; i < 128 * 128; ++i) {
        const Color32 c = layer->Pixels()[static_cast<std::size_t>(i)];
        // Rounding to a byte is off by at most 0.5, and the extra 0.01 absorbs float error: a mask
        // of 0.3 gives 76.5, so 76 and 77 both pass.
        EXPECT_NEAR(c.a, mask[static_cast<std::size_t>(i)] * 255.0f, 0.51f);
        if (c.a > 0) {
            // Holds even for barely visible texels. If colour were scaled by alpha, a red of 90 at
            // alpha 10 would be stored as about 4 and fail here.
            EXPECT_GT(c.r, 30);
        }
    }
}

}  // namespace
}  // namespace engine::test
