#pragma once
// The arithmetic of the lean step, the move of a physics tool dragged after the finger (the
// broom, the pool net, the mop, the mall machine; LeanMover.h runs it on a body). Pure functions,
// so each rule can be checked against a table.
//
// - GetDampenFactor(d, dt): 1 when d < 0 (no damping), else 1 - e^(-d dt) (0.1813 at d 10,
//   dt 0.02).
// - CapVelocity(v, cap): z is capped first, then x, each keeping the horizontal direction:
//   |v.z| > cap: v.x = v.x / v.z * (sign(v.z) cap), v.z = sign(v.z) cap; then with the new values
//   |v.x| > cap: v.z = v.z / v.x * (sign(v.x) cap), v.x = sign(v.x) cap. sign(0) is +1; v.y is
//   never capped. (1000, 0, 2000) at 750 gives (375, 0, 750); (2000, 0, 1000) gives (750, 0, 375).
// - IsZeroDelta(d): the engine's vector comparison with zero, a squared length below 1e-10.
// - HeadingOf(d): the yaw in degrees of the look rotation along d, [0, 360); 0 for a zero d (the
//   look rotation of a zero vector is the identity).
// - LeanGoal(pitch, d): the rotation with Euler angles (pitch, HeadingOf(d), 0).
// - YawTurnFraction(d, up, rotationDampening, dt): the share of the way to the goal the yaw rule
//   turns in one step: a = the signed shortest angle from atan2(d.x, d.z) to atan2(up.x, up.z)
//   (degrees), where up is the tool's own up axis in world space; t = |a / dt * damp| * dt with
//   damp = GetDampenFactor(rotationDampening, dt), clamped to [0, 1]. The angle is measured to
//   the heading of the tool's up axis, not of its forward axis: for an upright tool that heading
//   is 0, so a is the motion's own heading from world +z, and with the default rotation damping
//   (-1, no damping) any heading of a degree or more turns the whole way at once. At a damping
//   factor of 0.1 a heading of 10 degrees or more gives the goal, 5 degrees half of the way.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game::lean {

// The height of the horizontal plane the finger's screen point is projected onto.
inline constexpr float kPlaneHeight = -10.0f;

float GetDampenFactor(float dampening, float deltaTime);
engine::Vector3 CapVelocity(engine::Vector3 velocity, float cap);
bool IsZeroDelta(const engine::Vector3& delta);
float HeadingOf(const engine::Vector3& direction);
engine::Quaternion LeanGoal(float pitch, const engine::Vector3& direction);
float YawTurnFraction(const engine::Vector3& delta, const engine::Vector3& up, float rotationDampening,
                      float deltaTime);

}  // namespace game::lean
