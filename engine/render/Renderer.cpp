/*
 * Manages a renderer's material slots, computes its world bounds and registers it with the render
 * system. _materials and _owned run in parallel, so every change to one must keep the other the
 * same length. A slot's flag decides whether the next material() or materials() call clones it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _owned.assign(_materials.size(), false);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

// Clears the flag together with the slot; a stale true would let material() hand out the shared
// asset for editing.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _owned.push_back(false);
    } else {
        _materials.front() = std::move(material);
        _owned.front() = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    if (_materials.empty() || !_materials.front()) return nullptr;
    if (!_owned.front()) {
        _materials.front() = Material::Instantiate(*_materials.front());
        _owned.front() = true;
    }
    return _materials.front();
}

// The shared setter guarantees a first slot but marks it as shared, so the flag has to be set
// afterwards.
void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    _owned.front() = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        // Null slots stay null, since there is nothing to clone. With flags true, false, false and
        // a null third slot, only the second is cloned.
        if (_materials[i] && !_owned[i]) {
            _materials[i] = Material::Instantiate(*_materials[i]);
            _owned[i] = true;
        }
    }
    return _materials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _owned.assign(_materials.size(), true);
}

Bounds Renderer::bounds() const {
    const std::shared_ptr<Mesh> mesh = RenderMesh();
    if (!mesh) return Bounds(transform().Position(), Vector3::zero);
    const Bounds& local = mesh->bounds();
    const Matrix4x4& m = transform().LocalToWorldMatrix();
    // The box around the eight transformed corners: centre moves as a point, and each world
    // half-extent is the sum of the absolute matrix row times the local half-extents.
    const Vector3 centre = m.MultiplyPoint3x4(local.center);
    // Absolute values keep rotated axes from cancelling out. A quarter turn about z has first row
    // (0, -1, 0), so local half-extents (1, 2, 3) give a world x half-extent of 2.
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        extents[row] = std::abs(m(row, 0)) * local.extents.x + std::abs(m(row, 1)) * local.extents.y +
                       std::abs(m(row, 2)) * local.extents.z;
    // Doubled because Bounds is constructed from a full size, not from half-extents.
    return Bounds(centre, extents * 2.0f);
}

void Renderer::OnEnable() {
    RenderSystem::Add(RenderSystem::Get()._renderers, *this);
}

// Both lookups can give null, and then there is no list to leave; unlike OnEnable, this does not
// go through Get(), which throws without a world.
void Renderer::OnDisable() {
    if (World* world = World::TryCurrent())
        if (RenderSystem* rs = world->FindSystem<RenderSystem>()) RenderSystem::Remove(rs->_renderers, *this);
}

}  // namespace engine
