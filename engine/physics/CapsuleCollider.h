#pragma once
// A capsule collider: a cylinder with hemispherical caps along the local axis `Direction`
// (0 = x, 1 = y (default), 2 = z). `Height` is the whole length including both caps (default 2);
// a height below 2 * radius gives a sphere. `Radius` defaults to 0.5. Bad values (non-finite,
// direction outside 0..2) are logged and ignored.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int direction);

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
