#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

namespace engine {
namespace {

using test::ExpectNear;

TEST(Color, RgbToHsvKnownValuesAndRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    const Case cases[] = {
        {Color::red, 0, 1, 1},
        {Color(1, 1, 0), 1.0f / 6, 1, 1},
        {Color::green, 1.0f / 3, 1, 1},
        {Color::cyan, 0.5f, 1, 1},
        {Color::blue, 2.0f / 3, 1, 1},
        {Color::magenta, 5.0f / 6, 1, 1},
        {Color(1, 0, 0.5f), 11.0f / 12, 1, 1},
        {Color(0.2f, 0.4f, 0.6f), 7.0f / 12, 2.0f / 3, 0.6f},
        {Color::gray, 0, 0, 0.5f},
        {Color::white, 0, 0, 1},
        {Color::black, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rgb.r << ", " << c.rgb.g << ", " << c.rgb.b);
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        ExpectNear(Color::HSVToRGB(h, s, v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1));
    }
}

TEST(Color, HsvToRgbWrapsHueAndClampsOnlyWithoutHdr) {
    ExpectNear(Color::HSVToRGB(1, 1, 1), Color::red);
    ExpectNear(Color::HSVToRGB(0.058333334f, 0.44f, 0.8f), Color(0.8f, 0.5712f, 0.448f));
    ExpectNear(Color::HSVToRGB(0, 0, 2), Color(2, 2, 2));
    ExpectNear(Color::HSVToRGB(0, 0, 2, false), Color::white);
    ExpectNear(Color::HSVToRGB(0.5f, 0.5f, 3, false), Color(1, 1, 1));
}

TEST(Color, ArithmeticLerpAndBytes) {
    EXPECT_EQ(Color(), Color(0, 0, 0, 1));
    EXPECT_EQ(Color::yellow, Color(1, 235.0f / 255, 4.0f / 255, 1));
    EXPECT_EQ(Color::grey, Color::gray);
    EXPECT_EQ(Color::clear.a, 0);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, 2), Color(2, 2, 2, 1));
    EXPECT_EQ(Color(0.5f, 1, 0, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.25f, 0.5f, 0, 0.5f));
    EXPECT_EQ(Color::white - Color::red, Color(0, 1, 1, 0));
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1);
    EXPECT_FLOAT_EQ(Color::red.grayscale(), 0.299f);

    const Color32 bytes = Color(1, 0.5f, -0.2f, 1.7f);
    EXPECT_EQ(bytes, Color32(255, 128, 0, 255));
    const Color back = Color32(51, 102, 0, 255);
    ExpectNear(back, Color(0.2f, 0.4f, 0, 1));
    for (int i = 0; i < 256; ++i) {
        const auto byte = static_cast<uint8_t>(i);
        ASSERT_EQ(Color32(Color(Color32(byte, byte, byte, byte))), Color32(byte, byte, byte, byte));
    }
}

}  // namespace
}  // namespace engine
