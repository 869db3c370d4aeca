#pragma once

// The critically damped smoothing step ("smooth damp"), as the familiar engine computes it.
//
// One step moves `current` toward `target` with smoothing time T (roughly the time to reach a still
// target), a velocity carried between calls and the frame time dt:
//   T' = max(T, 0.0001), omega = 2 / T', x = omega * dt, e = 1 / (1 + x + 0.48 x^2 + 0.235 x^3)
//   change = current - target, limited to maxSpeed * T' (scalars: clamped; vectors: the magnitude)
//   temp = (velocity + omega * change) * dt
//   velocity = (velocity - omega * temp) * e
//   output = (current - change) + (change + temp) * e
// A step whose output passes the original target stops on it with zero velocity (scalars: the output
// lies beyond the target as seen from current; vectors: dot(target - current, output - target) > 0).
// As in the familiar engine, the scalar test also fires when current already equals the target and the
// velocity points away (the value stays put), while the vector test does not (dot = 0), so a vector on
// its target with a velocity drifts off and returns.
//
// The stop sets the velocity to exactly 0. (The familiar engine writes (output - target) / dt, which is
// 0 as well, except that dt == 0 there gives NaN; here it gives 0.)
//
// There is no implicit frame time and no default speed limit: every call passes maxSpeed (often
// Mathf::Infinity) and dt, so a call ported with only a speed limit cannot compile by mistake.

#include "engine/math/Mathf.h"

namespace engine::Mathf {

inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

// SmoothDamp on angles in degrees: goes the shortest way around (the target is moved to within 180
// degrees of current first), so the output may leave [0, 360).
inline float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

namespace detail {

// The whole-vector step shared by Vector2::SmoothDamp and Vector3::SmoothDamp.
template <class V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMagnitude = change.SqrMagnitude();
    if (sqrMagnitude > maxChange * maxChange) change = change / std::sqrt(sqrMagnitude) * maxChange;
    target = current - change;
    const V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    V output = target + (change + temp) * exp;
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V{};
    }
    return output;
}

}  // namespace detail
}  // namespace engine::Mathf
