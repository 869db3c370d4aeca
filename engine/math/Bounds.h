#pragma once

// An axis-aligned box: center and extents (half the size on each axis).
//
// - The constructor takes the full size, like the familiar engine: Bounds(center, size).
// - Contains, Intersects and the ray test treat the faces as inside.
// - Expand(amount) grows the size by amount (the extents by amount / 2).
// - IntersectRay gives the distance along the ray to the first face hit, 0 when the origin is inside,
//   and returns false (distance 0) on a miss or when the box is behind the ray.
// - ClosestPoint of a point inside is the point itself; SqrDistance is 0 inside.

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    constexpr void SetMinMax(Vector3 minimum, Vector3 maximum) {
        extents = (maximum - minimum) * 0.5f;
        center = minimum + extents;
    }

    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    constexpr bool Contains(Vector3 point) const {
        const Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }

    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }

    // Slab test.
    bool IntersectRay(const Ray& ray, float& distance) const {
        const Vector3 lo = min(), hi = max();
        float tNear = -Mathf::Infinity;
        float tFar = Mathf::Infinity;
        for (int axis = 0; axis < 3; ++axis) {
            const float origin = ray.origin[axis];
            const float direction = ray.direction[axis];
            if (direction == 0.0f) {
                if (origin < lo[axis] || origin > hi[axis]) {
                    distance = 0.0f;
                    return false;
                }
                continue;
            }
            float t0 = (lo[axis] - origin) / direction;
            float t1 = (hi[axis] - origin) / direction;
            if (t0 > t1) {
                const float swap = t0;
                t0 = t1;
                t1 = swap;
            }
            tNear = Mathf::Max(tNear, t0);
            tFar = Mathf::Min(tFar, t1);
        }
        if (tNear > tFar || tFar < 0.0f) {
            distance = 0.0f;
            return false;
        }
        distance = Mathf::Max(tNear, 0.0f);
        return true;
    }

    constexpr Vector3 ClosestPoint(Vector3 point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) = default;
};

}  // namespace engine
