#pragma once

// An infinite plane: the points p with Dot(normal, p) + distance == 0, normal of unit length.
//
// - distance is the signed distance from the plane to the origin along -normal (a plane through
//   (0, 2, 0) with normal up has distance -2).
// - GetSide is true on the side the normal points to.
// - Raycast returns true only when the ray hits the plane in front of its origin, with enter the
//   distance along the ray. A ray parallel to the plane gives false with enter 0; a ray pointing away
//   gives false with enter the negative distance to the hit behind it.
// - The three-point constructor orients the normal as Cross(b - a, c - a).

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const {
        return point - normal * GetDistanceToPoint(point);
    }

    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

}  // namespace engine
