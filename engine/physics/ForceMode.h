#pragma once
// How Rigidbody::AddForce, AddTorque and AddForceAtPosition read their vector:
//
//   Force           newtons (newton-metres for torque), spread over the next physics step, so the
//                   velocity changes by force / mass * fixed step. Several calls before a step add up.
//   Acceleration    m/s² (rad/s²) over the next step, whatever the mass.
//   Impulse         newton-seconds, applied at once: the velocity changes by impulse / mass.
//   VelocityChange  m/s (rad/s), added to the velocity at once, whatever the mass.
//
// Kinematic bodies ignore forces of every mode.

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
