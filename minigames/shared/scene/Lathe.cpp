/*
 * Sweeps the profile around the y axis into one ring of vertices per point, then joins
 * neighbouring rings with two triangles per segment.
 */
#include "minigames/shared/scene/Lathe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace game::stage {

std::shared_ptr<engine::Mesh> Lathe(const std::vector<engine::Vector2>& profile, int segments) {
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<engine::Mesh>("Lathe");
    // One point spans no surface, so the result is an empty mesh, not null.
    if (profile.size() < 2) return mesh;
    // The small floor keeps the uv division valid when all radii are zero.
    float maxRadius = 1e-4f;
    for (const engine::Vector2& p : profile) maxRadius = std::max(maxRadius, p.x);

    const auto rings = static_cast<int>(profile.size());
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    for (int i = 0; i < rings; ++i) {
        const engine::Vector2 p = profile[static_cast<std::size_t>(i)];
        // The last column repeats the first position, so s + 1 below needs no wrap: 48 segments
        // make 49 vertices per ring.
        for (int s = 0; s <= segments; ++s) {
            const float a = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
            const engine::Vector3 v(p.x * std::cos(a), p.y, p.x * std::sin(a));
            vertices.push_back(v);
            // With a largest radius of 0.66, a point of radius 0.33 at angle 0 gets uv (0.75,
            // 0.5).
            uv.emplace_back(0.5f + v.x / (2.0f * maxRadius), 0.5f + v.z / (2.0f * maxRadius));
        }
    }
    std::vector<std::uint32_t> triangles;
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int i = 0; i + 1 < rings; ++i)
        for (int s = 0; s < segments; ++s) {
            // Ring 1, segment 2 with rows of 49 gives a = 51, and b = 100 on the next ring.
            const std::uint32_t a = static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(s);
            const std::uint32_t b = a + row;
            // Clockwise seen from the side the profile's left hand faces (up for an outward profile).
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace game::stage
