#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
//
// SharedMesh() is the asset as assigned (often a primitive shared by many objects). mesh() gives
// this object its own copy: the first read clones the shared mesh ("<name> Instance"; an empty
// mesh when there is none) and installs it, so code that edits vertices (mesh warps) never
// changes other objects. SetMesh installs a mesh as this object's own.

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        _mesh = std::move(mesh);
        _owned = false;
    }
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        _mesh = std::move(mesh);
        _owned = true;
    }

private:
    std::shared_ptr<Mesh> _mesh;
    bool _owned = false;
};

}  // namespace engine
