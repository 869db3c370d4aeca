#pragma once
// A sphere collider: `Radius` (default 0.5) around `Center` (object-local, scaled by the
// transform). A negative radius counts as its magnitude; non-finite values are logged and ignored.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace engine
