#pragma once
// A box collider: `Size` (full edge lengths, default 1 x 1 x 1) around `Center` (in the
// object's local space, scaled by the transform). Negative sizes count as their magnitude;
// non-finite values are logged and ignored.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    Vector3 _center;
    Vector3 _size{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
