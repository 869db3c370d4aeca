/*
 * Rebuilds the object's private mesh each LateUpdate. Capture makes sure that the rest pose
 * belongs to the filter's present mesh, then each enabled warp advances its clock and adds to a
 * fresh copy of that pose, and the sum is written out.
 */
#include "engine/deform/WarpedMesh.h"

#include "engine/core/GameObject.h"
#include "engine/deform/MeshWarper.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/time/Time.h"

namespace engine {

void MeshWarper::Awake() {
    if (!gameObject().GetComponent<WarpedMesh>()) gameObject().AddComponent<WarpedMesh>();
}

bool WarpedMesh::Capture() {
    MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        if (!_warned) log::Warn("mesh warps on '{}' have no MeshFilter mesh to move", gameObject().Name());
        _warned = true;
        _mesh.reset();
        return false;
    }
    // After a capture the filter holds _mesh itself, so a different pointer means that another
    // mesh was assigned.
    if (filter->SharedMesh() == _mesh && _mesh->VertexCount() == static_cast<int>(_rest.size())) return true;
    if (filter->SharedMesh() == _mesh)
        log::Warn("the warped mesh of '{}' changed its vertex count; taking it as the new rest pose",
                  gameObject().Name());

    const Mesh& source = *filter->SharedMesh();
    _rest = source.Vertices();
    if (source.Normals().size() == _rest.size()) {
        _restNormals = source.Normals();
    } else {
        // Normals are rebuilt on a copy because other objects may share the source mesh.
        Mesh probe = source;
        probe.RecalculateNormals();
        _restNormals = probe.Normals();
        _restNormals.resize(_rest.size(), Vector3::up);
    }
    _mesh = filter->mesh();  // the object's own copy from now on
    _mesh->MarkDynamic();
    _atRest = false;  // write the rest pose once, so the copy's normals match _restNormals
    _warned = false;
    return true;
}

void WarpedMesh::LateUpdate() {
    if (!Capture()) return;
    const float dt = Time::DeltaTime();
    _out = _rest;
    bool moved = false;
    for (MeshWarper* w : gameObject().GetComponents<MeshWarper>()) {
        if (!w->IsActiveAndEnabled()) continue;
        w->Advance(dt);
        // The call stands left of || so that it runs even when moved is already true; the other
        // way round, warps after the first moving one would be skipped.
        moved = w->AddDisplacement(_rest, _restNormals, _out) || moved;
    }
    if (moved) {
        _mesh->SetVertices(_out);
        _mesh->RecalculateNormals();
        _atRest = false;
    } else if (!_atRest) {
        // Written once on the return to rest; later frames at rest skip the write.
        _mesh->SetVertices(_rest);
        _mesh->SetNormals(_restNormals);
        _atRest = true;
    }
}

}  // namespace engine
