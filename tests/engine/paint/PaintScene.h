#pragma once
// Small fixtures for the painting kit's tests: a 1 x 1 plane with a 64 x 64 texture drawn from a
// four-colour palette, brute-force recounts written independently of the kit, and helpers that
// read the texel map back in world space.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/RandomSource.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/TexelMap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"

namespace engine::test {

inline constexpr int kSide = 64;
inline const std::vector<Color32> kPalette = {
    {200, 40, 40, 255}, {40, 200, 40, 255}, {40, 40, 200, 255}, {230, 230, 230, 255}};

// Each texel one palette colour, with a few channels nudged by up to `jitter`.
inline std::shared_ptr<Texture2D> PaletteTexture(std::uint64_t seed, int jitter = 0, int side = kSide) {
    RandomSource rng(seed);
    auto texture = std::make_shared<Texture2D>(side, side, "palette");
    for (Color32& p : texture->MutablePixels()) {
        p = kPalette[rng.Range(0, static_cast<int>(kPalette.size()))];
        if (jitter > 0 && rng.Range(0, 2) == 0)
            p.g = static_cast<std::uint8_t>(std::clamp(int(p.g) + rng.Range(-jitter, jitter + 1), 0, 255));
    }
    return texture;
}

// A plane (1 x 1 world units at scale 1, facing +y) drawn with `texture`, with a Paintable.
inline Paintable& MakeSurface(const std::shared_ptr<Texture2D>& texture, const std::string& name = "surface",
                              std::shared_ptr<Mesh> mesh = nullptr) {
    GameObject& go = GameObject::Create(name);
    go.AddComponent<MeshFilter>().SetSharedMesh(mesh ? std::move(mesh) : Primitives::Plane({1, 1}, 1, 1));
    auto material = std::make_shared<Material>(ShaderKind::Unlit, name + " material");
    material->SetMainTexture(texture);
    go.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    return go.AddComponent<Paintable>();
}

// World position of texel (x, y) on an untransformed MakeSurface plane.
inline Vector3 TexelCentre(int x, int y, int side = kSide) {
    return {-0.5f + (x + 0.5f) / side, 0.0f, -0.5f + (y + 0.5f) / side};
}

inline int Distance(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

inline int BruteChangeCount(const Texture2D& texture, const Texture2D& reference, int tolerance) {
    int count = 0;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
            count += Distance(texture.GetPixel32(x, y), reference.GetPixel32(x, y)) > tolerance ? 1 : 0;
    return count;
}

// Each texel counts for its nearest colour (lowest index on a tie) when within tolerance.
inline std::vector<int> BruteColorCounts(const Texture2D& texture, const std::vector<Color32>& colors,
                                         int tolerance) {
    std::vector<int> counts(colors.size(), 0);
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            int best = -1, bestDistance = 1 << 20;
            for (std::size_t i = 0; i < colors.size(); ++i) {
                const int d = Distance(texture.GetPixel32(x, y), colors[i]);
                if (d < bestDistance) best = static_cast<int>(i), bestDistance = d;
            }
            if (best >= 0 && bestDistance <= tolerance) ++counts[best];
        }
    }
    return counts;
}

// The smallest world distance from `point` to any map entry of texel `texel`, per texel.
inline std::vector<float> TexelDistances(const Paintable& paintable, const Vector3& point) {
    const TexelMap& map = *paintable.Map();
    std::vector<float> distance(static_cast<std::size_t>(map.Width()) * map.Height(), 1e30f);
    const Transform& t = paintable.transform();
    for (std::size_t e = 0; e < map.EntryCount(); ++e) {
        const float d = Vector3::Distance(t.TransformPoint(map.Position(e)), point);
        float& best = distance[map.TexelIndex(e)];
        best = std::min(best, d);
    }
    return distance;
}

}  // namespace engine::test
