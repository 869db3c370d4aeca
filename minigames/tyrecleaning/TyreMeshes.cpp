/*
 * Builds a flat ring mesh and tests which texels of a square texture fall on it. Both share one
 * mapping, in which the texture spans the outer diameter, so a texel the test accepts matches a
 * spot on the ring.
 */
#include "minigames/tyrecleaning/TyreMeshes.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"

namespace game::tyrecleaning {

std::shared_ptr<engine::Mesh> Ring(float outer, float inner, int segments) {
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uv;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        for (const float r : {inner, outer}) {
            const engine::Vector3 p(r * std::cos(a), r * std::sin(a), 0.0f);
            vertices.push_back(p);
            normals.push_back({0.0f, 0.0f, -1.0f});
            uv.push_back({0.5f + p.x / (2.0f * outer), 0.5f + p.y / (2.0f * outer)});
        }
    }
    for (int i = 0; i < segments; ++i) {
        // Vertices come in inner/outer pairs, so pair i starts at 2 * i. The vertex loop runs one
        // step past the last segment to close the seam: 96 segments give 97 pairs, and i = 95 uses
        // indices 190 to 193.
        const auto in = static_cast<std::uint32_t>(2 * i), out = in + 1, inNext = in + 2, outNext = in + 3;
        triangles.insert(triangles.end(), {in, outNext, out, in, inNext, outNext});
    }
    auto mesh = std::make_shared<engine::Mesh>("TyreRing");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

bool RingTexel(int x, int y, int size, float outer, float inner) {
    // The half moves the sample to the texel's centre: x = 3 of 4 gives 3.5 / 4 - 0.5 = 0.375,
    // which becomes 0.75 * outer below.
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 0.5f;
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 0.5f;
    const float r = std::sqrt(u * u + v * v) * 2.0f * outer;
    return r <= outer && r >= inner;
}

}  // namespace game::tyrecleaning
