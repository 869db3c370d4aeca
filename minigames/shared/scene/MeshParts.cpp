/*
 * Appends each part's placed vertices, normals and uvs to shared arrays and shifts its indices to
 * match, giving one mesh.
 */
#include "minigames/shared/scene/MeshParts.h"

#include <cstdint>

namespace game::stage {

std::shared_ptr<engine::Mesh> MergeParts(std::string name, const std::vector<MeshPart>& parts) {
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uv;
    std::vector<std::uint32_t> triangles;
    for (const MeshPart& part : parts) {
        if (!part.mesh) continue;
        // Taken before the part's vertices are added: after a first part of 24 vertices, the
        // second part's index 3 becomes 27.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const engine::Mesh& m = *part.mesh;
        // Normals scale by the inverse to stay perpendicular to a stretched surface, so no scale
        // component may be zero.
        const engine::Vector3 inverseScale(1.0f / part.scale.x, 1.0f / part.scale.y, 1.0f / part.scale.z);
        for (std::size_t i = 0; i < m.Vertices().size(); ++i) {
            vertices.push_back(part.position + part.rotation * engine::Vector3::Scale(m.Vertices()[i], part.scale));
            // The fallbacks for short normal or uv arrays keep all three arrays the same length.
            const engine::Vector3 n = i < m.Normals().size() ? m.Normals()[i] : engine::Vector3::up;
            normals.push_back((part.rotation * engine::Vector3::Scale(n, inverseScale)).Normalized());
            const engine::Vector2 t = i < m.Uv().size() ? m.Uv()[i] : engine::Vector2(0.0f, 0.0f);
            // With y 0.6 and height 0.4, a v of 0.5 lands at 0.8.
            uv.emplace_back(part.uvRect.x + t.x * part.uvRect.width, part.uvRect.y + t.y * part.uvRect.height);
        }
        for (std::uint32_t index : m.Triangles()) triangles.push_back(base + index);
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace game::stage
