#include "engine/math/Color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float maxChannel = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    const float minChannel = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    const float range = maxChannel - minChannel;
    v = maxChannel;
    if (maxChannel <= 0.0f || range <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = range / maxChannel;
    // Hue in sixths of a turn, measured from the sector of the largest channel. Ties go to red, then
    // green, so pure yellow (r = g) has hue 1/6 either way.
    float sixths;
    if (rgb.r >= rgb.g && rgb.r >= rgb.b) {
        sixths = (rgb.g - rgb.b) / range;
    } else if (rgb.g >= rgb.b) {
        sixths = 2.0f + (rgb.b - rgb.r) / range;
    } else {
        sixths = 4.0f + (rgb.r - rgb.g) / range;
    }
    h = sixths / 6.0f;
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result{v, v, v, 1.0f};
    if (s != 0.0f && v != 0.0f) {
        const float scaled = (h - std::floor(h)) * 6.0f;
        // NaN or infinite h lands in sector 0 rather than in an undefined float-to-int conversion.
        const int sector = scaled >= 0.0f && scaled < 6.0f ? static_cast<int>(scaled) : 0;
        const float f = scaled - static_cast<float>(sector);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0:
                result = {v, t, p, 1.0f};
                break;
            case 1:
                result = {q, v, p, 1.0f};
                break;
            case 2:
                result = {p, v, t, 1.0f};
                break;
            case 3:
                result = {p, q, v, 1.0f};
                break;
            case 4:
                result = {t, p, v, 1.0f};
                break;
            default:
                result = {v, p, q, 1.0f};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

}  // namespace engine
