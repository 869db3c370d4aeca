/*
 * Turns shape formulas into icon textures. The distance functions measure how far a point lies
 * from a shape, Cover turns that distance into a coverage from 0 to 1, and Over blends a colour in
 * by that coverage. PaintIcon calls the given colour function once per texel, and that function
 * can chain the three, a later Over painting on top of an earlier one.
 */
#include "core/scene/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Texture2D.h"

namespace game::shapes {

using engine::Vector2;

// A segment has no inside, so the result is never negative; subtracting half a line width from it
// gives the signed distance of a stroke.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
    return (p - (a + ab * t)).Magnitude();
}

float CircleDistance(Vector2 p, Vector2 centre, float radius) {
    return (p - centre).Magnitude() - radius;
}

float RoundedBoxDistance(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const float qx = std::fabs(p.x - centre.x) - half.x + radius;
    const float qy = std::fabs(p.y - centre.y) - half.y + radius;
    const Vector2 outside(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // The first term counts outside the inner box, the second inside it. With half (0.3, 0.2) and
    // radius 0.1, the centre gives q = (-0.2, -0.1) and so -0.2, the distance to the nearest side.
    return outside.Magnitude() + std::min(std::max(qx, qy), 0.0f) - radius;
}

float PolygonDistance(Vector2 p, const std::vector<Vector2>& corners) {
    // The distance to the nearest edge, negative inside by the crossing rule.
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector2 a = corners[j], b = corners[i];
        nearest = std::min(nearest, SegmentDistance(p, a, b));
        // Each edge crossed to the right of p flips `inside`. The first test also skips horizontal
        // edges, which keeps the division away from zero.
        if ((b.y > p.y) != (a.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

float Cover(float d, float texel) {
    // The edge itself (d = 0) gets 0.5; half a texel inside gives 1, half a texel outside 0.
    return std::clamp(0.5f - d / texel, 0.0f, 1.0f);
}

void Over(engine::Color& c, const engine::Color& top, float coverage) {
    c = engine::Color::Lerp(c, engine::Color(top.r, top.g, top.b, 1.0f), coverage);
}

std::shared_ptr<const engine::Sprite> PaintIcon(const std::string& name,
                                                const std::function<engine::Color(Vector2, float)>& colour,
                                                int size) {
    const float texel = 1.0f / static_cast<float>(size);
    auto texture = std::make_shared<engine::Texture2D>(size, size, engine::Color32(0, 0, 0, 0), name);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel(x, y,
                              colour(Vector2((static_cast<float>(x) + 0.5f) * texel,
                                             (static_cast<float>(y) + 0.5f) * texel),
                                     texel));
    return engine::Sprite::Create(texture, name);
}

}  // namespace game::shapes
