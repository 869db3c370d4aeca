#include "minigames/stickerpeelandclean/StickerMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace game::stickerpeelandclean {

using engine::Vector3;

namespace {

constexpr int kRings = 8;
constexpr int kSegments = 40;
constexpr float kBorderFrom = 0.86f;    // outer ring share that is the white border
constexpr float kEmblemUpTo = 0.40f;    // inner share that is the emblem
constexpr float kCurlDegrees = 150.0f;  // how far the lifting edge turns at full weight

// Rolls a point of the flat sticker (local x along the peel axis, from the edge that stays
// down at `fixedX`) onto an arc of constant curvature: the lifting edge ends turned by
// kCurlDegrees. Returns the displacement.
Vector3 Curl(const Vector3& p, float fixedX, float length, float side) {
    const float s = std::max(0.0f, (p.x - fixedX) * side);  // arc length from the fixed edge
    const float kappa = (kCurlDegrees * std::numbers::pi_v<float> / 180.0f) / length;
    const float along = std::sin(kappa * s) / kappa;
    const float up = (1.0f - std::cos(kappa * s)) / kappa;
    return Vector3(fixedX + side * along - p.x, up, 0.0f);
}

// The outline's radius (0..1 of the half extent) at polar angle `angle` (radians, from +x).
float OutlineRadius(StickerOutline outline, float angle) {
    switch (outline) {
        case StickerOutline::Circle:
            return 1.0f;
        case StickerOutline::Star: {
            // Five soft points.
            const float wave = 0.5f + 0.5f * std::cos(5.0f * (angle - std::numbers::pi_v<float> / 2.0f));
            return 0.62f + 0.38f * std::pow(wave, 1.6f);
        }
        case StickerOutline::Flower:
            return 0.84f + 0.16f * std::cos(6.0f * angle);
        case StickerOutline::RoundedSquare: {
            // A superellipse |x|^4 + |z|^4 = 1.
            const float c = std::pow(std::fabs(std::cos(angle)), 4.0f);
            const float s = std::pow(std::fabs(std::sin(angle)), 4.0f);
            return std::pow(c + s, -0.25f) * 0.82f;
        }
    }
    return 1.0f;
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeStickerMesh(const StickerShape& shape) {
    const float hx = shape.size.x * 0.5f;
    const float hz = shape.size.y * 0.5f;
    const float half = kStickerThickness * 0.5f;

    // One grid of (x, z) points: the centre, then kRings rings of kSegments points.
    std::vector<engine::Vector2> grid;
    grid.emplace_back(0.0f, 0.0f);
    for (int ring = 1; ring <= kRings; ++ring) {
        const float f = static_cast<float>(ring) / kRings;
        for (int seg = 0; seg < kSegments; ++seg) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(seg) / kSegments;
            const float r = OutlineRadius(shape.outline, angle) * f;
            grid.emplace_back(std::cos(angle) * r * hx, std::sin(angle) * r * hz);
        }
    }
    const auto index = [](int ring, int seg) -> std::uint32_t {
        return ring == 0 ? 0u : static_cast<std::uint32_t>(1 + (ring - 1) * kSegments + (seg % kSegments));
    };
    const std::uint32_t n = static_cast<std::uint32_t>(grid.size());

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<engine::Vector2> uv;
    for (int face = 0; face < 2; ++face) {
        for (const engine::Vector2& g : grid) {
            vertices.emplace_back(g.x, face == 0 ? half : -half, g.y);
            normals.push_back(face == 0 ? Vector3::up : Vector3::down);
            uv.emplace_back(0.5f + g.x / (2.0f * hx), 0.5f + g.y / (2.0f * hz));
        }
    }

    // Top triangles are clockwise seen from above; the back ones the other way round.
    std::vector<std::uint32_t> border, print, emblem, back;
    const auto ringShare = [](int ring) { return static_cast<float>(ring) / kRings; };
    for (int ring = 0; ring < kRings; ++ring) {
        const float outer = ringShare(ring + 1);
        std::vector<std::uint32_t>& top =
            outer > kBorderFrom ? border : (outer <= kEmblemUpTo ? emblem : print);
        const auto triangle = [&](std::uint32_t i, std::uint32_t j, std::uint32_t k) {
            top.insert(top.end(), {i, j, k});
            back.insert(back.end(), {i + n, k + n, j + n});
        };
        for (int seg = 0; seg < kSegments; ++seg) {
            const std::uint32_t a = index(ring, seg), b = index(ring, seg + 1);
            const std::uint32_t c = index(ring + 1, seg), d = index(ring + 1, seg + 1);
            if (ring == 0) {
                triangle(a, d, c);
            } else {
                triangle(a, b, c);
                triangle(b, d, c);
            }
        }
    }

    auto mesh = std::make_shared<engine::Mesh>("Sticker");
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetSubMeshCount(4);
    mesh->SetTriangles(std::move(border), 0);
    mesh->SetTriangles(std::move(print), 1);
    mesh->SetTriangles(std::move(emblem), 2);
    mesh->SetTriangles(std::move(back), 3);

    const std::vector<Vector3> still(vertices.size(), Vector3::zero);
    for (int i = 0; i < 3; ++i) mesh->AddBlendShape("Rest" + std::to_string(i), still);
    const float side = shape.liftTowardsMinusX ? -1.0f : 1.0f;
    const float fixedX = -side * hx;
    std::vector<Vector3> curl;
    curl.reserve(vertices.size());
    for (const Vector3& v : vertices) curl.push_back(Curl(v, fixedX, 2.0f * hx, side));
    mesh->AddBlendShape("Curl", std::move(curl));
    mesh->MarkDynamic();
    return mesh;
}

}  // namespace game::stickerpeelandclean
