#pragma once
// Internal: conversions between engine math types and Bullet's. Both use the same component
// layouts and quaternion conventions (Hamilton product, q v q^-1), so values map one to one.

#include <cmath>

#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::physics_detail {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}
inline btTransform MakePose(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}

inline bool IsFinite(float f) {
    return std::isfinite(f);
}
inline bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Whether two poses are the same within 1e-5 m and about 0.002 degrees (q and -q are the same
// rotation).
inline bool SamePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f) return false;
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return (qa - qb).length2() < 1e-10f || (qa + qb).length2() < 1e-10f;
}

}  // namespace engine::physics_detail
