#pragma once
// Base of the components that draw a mesh: MeshRenderer (the mesh of the object's MeshFilter)
// and SkinnedMeshRenderer (its own mesh, with blend-shape weights).
//
// Materials, one per submesh (extra materials draw the last submesh again, as the familiar
// engine does; missing ones leave their submesh undrawn):
// - SharedMaterials()/SharedMaterial() are the assets as assigned, possibly shared with other
//   renderers; changing one changes every object that uses it.
// - material()/materials() give this renderer its own copy: the first read clones the shared
//   material of the slot ("<name> (Instance)") and puts the copy in the slot; later reads return
//   the same copy. SetMaterial/SetMaterials install materials as this renderer's own (no clone on
//   the next read); SetSharedMaterial/SetSharedMaterials install shared ones.
// - A MaterialPropertyBlock overrides properties for this renderer only, without a copy.
//
// Drawn while active and enabled (the render system tracks renderers through OnEnable and
// OnDisable) and when a camera's culling mask holds the object's layer. Transparent materials
// (queue above 2500) draw back to front, ordered first by SortingOrder() (lower first).
//
// bounds() is the world-space box around the mesh's local bounds under the object's transform.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material;
class Mesh;

class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    // Replaces the first slot (adds it when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of the first slot (null when there is no material).
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The mesh this renderer draws, or null.
    virtual std::shared_ptr<Mesh> RenderMesh() const = 0;
    // World-space bounds; a renderer without a mesh has an empty box at its position.
    Bounds bounds() const;

protected:
    Renderer() = default;
    void OnEnable() final;
    void OnDisable() final;

private:
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _owned;  // per slot: the material is this renderer's own copy
    MaterialPropertyBlock _block;
    bool _castShadows = true;
    bool _receiveShadows = true;
    int _sortingOrder = 0;
};

}  // namespace engine
