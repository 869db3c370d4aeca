#pragma once
// The object's own copy of its MeshFilter mesh, rewritten every frame (in LateUpdate, after
// tweens and animators have set the warps' parameters) from the mesh's rest pose plus the
// displacements of the object's active and enabled MeshWarpers. Added automatically with the
// first warp.
//
// - The rest pose is captured from the filter's mesh the first time, and again whenever the
//   filter is given another mesh; the filter then draws a private copy (MeshFilter::mesh()), so
//   objects sharing the original mesh are untouched.
// - Every frame starts from the rest pose, so nothing accumulates: after any number of frames
//   the vertices are exactly a function of the rest pose and the warps' current state.
// - Normals are recomputed after a displacement. When every warp is at rest (or none is
//   enabled) the rest vertices and rest normals are written back exactly.
// - An object without a MeshFilter or mesh is logged once and left alone. A mesh whose vertex
//   count was changed by other code is taken as the new rest pose (with a warning).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

class WarpedMesh final : public Component {
public:
    const std::vector<Vector3>& RestVertices() const { return _rest; }
    const std::vector<Vector3>& RestNormals() const { return _restNormals; }
    // The mesh being written (the filter's own copy), or null before the first frame.
    const std::shared_ptr<Mesh>& WorkingMesh() const { return _mesh; }

protected:
    void LateUpdate() override;

private:
    bool Capture();

    std::shared_ptr<Mesh> _mesh;
    std::vector<Vector3> _rest;
    std::vector<Vector3> _restNormals;
    std::vector<Vector3> _out;
    bool _atRest = true;
    bool _warned = false;
};

}  // namespace engine
