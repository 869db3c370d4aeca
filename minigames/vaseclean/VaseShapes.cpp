/*
 * Builds the vase's geometry from one outline: a table of knots gives the radius at a height, and
 * the body, the dirty coat and the brush's path are all sampled from it. The coat and the path go
 * through the same SurfacePoint with the same default lift, so the brush stays on the coat when a
 * knot is changed.
 */
#include "minigames/vaseclean/VaseShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "minigames/shared/scene/Lathe.h"

namespace game::vaseclean {

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

// The outline as (height, radius) knots, joined smoothly (cosine easing between knots).
constexpr std::array<engine::Vector2, 8> kOutline{{{0.0f, 0.50f},
                                                   {0.12f, 0.56f},
                                                   {0.55f, 0.92f},
                                                   {1.25f, 1.12f},
                                                   {1.95f, 0.90f},
                                                   {2.50f, 0.52f},
                                                   {2.85f, 0.50f},
                                                   {3.10f, 0.66f}}};

}  // namespace

// Heights outside the table take the radius of the nearest end. Between two knots the cosine
// flattens the curve at both, so the pieces join without a kink: y = 0.335 is halfway from 0.12 to
// 0.55, which gives 0.56 + 0.36 * 0.5 = 0.74.
float VaseRadius(float y) {
    if (y <= kOutline.front().x) return kOutline.front().y;
    for (std::size_t i = 1; i < kOutline.size(); ++i) {
        const engine::Vector2 a = kOutline[i - 1], b = kOutline[i];
        if (y > b.x) continue;
        const float t = (y - a.x) / (b.x - a.x);
        const float eased = 0.5f - 0.5f * std::cos(t * 3.14159265f);
        return a.y + (b.y - a.y) * eased;
    }
    return kOutline.back().y;
}

// The lift widens the radius only; it does not follow the slope of the surface. Angle 0 gives (0,
// y, -r), the front, and 90 gives (r, y, 0), the right side.
engine::Vector3 SurfacePoint(float angleDegrees, float y, float lift) {
    const float r = VaseRadius(y) + lift;
    const float a = angleDegrees * kDegrees;
    return {r * std::sin(a), y, -r * std::cos(a)};
}

std::shared_ptr<engine::Mesh> VaseBody(bool inward) {
    // Lip to foot, so the faces point outward; the lip rolls over into the mouth.
    std::vector<engine::Vector2> profile;
    // Profile points are (radius, height), the reverse of the knots' (height, radius).
    profile.emplace_back(0.50f, 2.95f);
    profile.emplace_back(0.60f, kOutline.back().x + 0.02f);
    // 62 steps over a height of 3.10 put a ring every 0.05.
    for (int i = 62; i >= 0; --i) {
        const float y = kOutline.back().x * static_cast<float>(i) / 62.0f;
        profile.emplace_back(VaseRadius(y), y);
    }
    // A last point on the axis closes the foot.
    profile.emplace_back(0.0f, 0.0f);
    // Reversing the order of the points turns the faces round, which makes the same shape serve as
    // the lining.
    if (inward) std::reverse(profile.begin(), profile.end());
    return stage::Lathe(profile, 64);
}

std::shared_ptr<engine::Mesh> VaseShell() {
    constexpr int kAround = 72, kUp = 60;
    auto mesh = std::make_shared<engine::Mesh>("VaseShell");
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    for (int i = 0; i <= kUp; ++i) {
        const float v = static_cast<float>(i) / kUp;
        const float y = kShellBottom + (kShellTop - kShellBottom) * v;
        // Both ends are included, so a row has 73 vertices for its 72 quads; the coat is an open
        // sheet and its two sides do not meet.
        for (int s = 0; s <= kAround; ++s) {
            const float u = static_cast<float>(s) / kAround;
            vertices.push_back(SurfacePoint(-kShellAngle + 2.0f * kShellAngle * u, y));
            uv.emplace_back(u, v);
        }
    }
    std::vector<std::uint32_t> triangles;
    const auto row = static_cast<std::uint32_t>(kAround + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kUp); ++i)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kAround); ++s) {
            // a is a vertex of the lower row and b the one right above it. The first quad has a =
            // 0 and b = 73 and gives the triangles 0, 73, 1 and 1, 73, 74.
            const std::uint32_t a = i * row + s, b = a + row;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::vector<engine::Vector3> BrushPath() {
    constexpr int kSteps = 12;
    std::vector<engine::Vector3> points;
    for (std::size_t row = 0; row < kRowHeights.size(); ++row) {
        const bool leftToRight = row % 2 == 0;
        for (int s = 0; s <= kSteps; ++s) {
            const float t = static_cast<float>(s) / kSteps;
            // Even rows run from -96 to 96 degrees and odd rows back, in steps of 16, so a row
            // starts on the side where the last one ended and the path just drops to it.
            const float angle = kPathAngle * (leftToRight ? 2.0f * t - 1.0f : 1.0f - 2.0f * t);
            points.push_back(SurfacePoint(angle, kRowHeights[row]));
        }
    }
    return points;
}

}  // namespace game::vaseclean
