#pragma once

// Linear RGBA colour with float channels, and Color32 with 8-bit channels.
//
// - Channels are not clamped, so HDR values above 1 survive arithmetic; Lerp clamps t, not channels.
// - Operators are componentwise on all four channels, alpha included.
// - Named colours match the familiar engine; note yellow is (1, 0.92, 0.016), not (1, 1, 0), and gray
//   and grey are both (0.5, 0.5, 0.5). clear is transparent black.
// - A default-constructed Color is opaque black; the constructor's alpha defaults to 1.
// - HSV: h, s and v are all in [0, 1] (h = degrees / 360). RGBToHSV ignores alpha; grey gives h = s = 0,
//   black gives v = 0 as well. HSVToRGB returns alpha 1 and, with hdr = false, clamps the result to
//   [0, 1] (v above 1 gives an HDR colour otherwise).
// - grayscale() is the luma 0.299 r + 0.587 g + 0.114 b.
// - Color32 from Color clamps each channel to [0, 1] and rounds c * 255 to the nearest byte (halves to
//   even); Color from Color32 divides by 255.

#include <cstdint>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Color32& c);  // NOLINT: implicit, like the familiar engine; defined below.

    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Color index must be 0 to 3");
        }
    }
    constexpr float operator[](int index) const {
        switch (index) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Color index must be 0 to 3");
        }
    }

    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    friend constexpr bool operator==(const Color& x, const Color& y) = default;
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }

    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c)  // NOLINT: implicit, like the familiar engine.
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    friend constexpr bool operator==(const Color32& x, const Color32& y) = default;

private:
    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
};

constexpr Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

}  // namespace engine
