/*
 * Works out one lean step's numbers without keeping any state: a speed cap, a damping factor, and
 * the heading and turn share of the rotation. LeanGoal takes its yaw from HeadingOf, which uses
 * IsZeroDelta to keep a zero direction away from LookRotation.
 */
#include "minigames/shared/mover/LeanStep.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace game::lean {

using engine::Vector3;

float GetDampenFactor(float dampening, float deltaTime) {
    if (dampening < 0.0f) return 1.0f;
    return 1.0f - std::exp(-dampening * deltaTime);
}

Vector3 CapVelocity(Vector3 v, float cap) {
    // With a cap of 0 or more, v.z is nonzero in this branch, so it can divide. (2000, 0, 1000) at
    // 750 becomes (1500, 0, 750) here, and the x branch then makes it (750, 0, 375).
    if (std::fabs(v.z) > cap) {
        const float capped = engine::Mathf::Sign(v.z) * cap;
        v.x = v.x / v.z * capped;
        v.z = capped;
    }
    if (std::fabs(v.x) > cap) {
        const float capped = engine::Mathf::Sign(v.x) * cap;
        v.z = v.z / v.x * capped;
        v.x = capped;
    }
    return v;
}

bool IsZeroDelta(const Vector3& delta) {
    return delta.SqrMagnitude() < 1e-10f;
}

float HeadingOf(const Vector3& direction) {
    if (IsZeroDelta(direction)) return 0.0f;
    return engine::Quaternion::LookRotation(direction).EulerAngles().y;
}

engine::Quaternion LeanGoal(float pitch, const Vector3& direction) {
    return engine::Quaternion::Euler(pitch, HeadingOf(direction), 0.0f);
}

float YawTurnFraction(const Vector3& delta, const Vector3& up, float rotationDampening, float deltaTime) {
    const float motion = std::atan2(delta.x, delta.z) * engine::Mathf::Rad2Deg;
    const float upHeading = std::atan2(up.x, up.z) * engine::Mathf::Rad2Deg;
    const float a = engine::Mathf::DeltaAngle(motion, upHeading);
    // The step divides and then multiplies, so it must be nonzero; apart from rounding, t is |a|
    // times the damping factor.
    const float t = std::fabs(a / deltaTime * GetDampenFactor(rotationDampening, deltaTime)) * deltaTime;
    return engine::Mathf::Clamp01(t);
}

}  // namespace game::lean
