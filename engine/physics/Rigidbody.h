#pragma once
// A simulated body. Put it on an object with colliders (on the object itself or its children,
// which then form one compound body) to have it moved by the physics world.
//
// - Dynamic (default): gravity, forces, contacts and drag move it; after each physics step its
//   pose is written to the transform. Writing the transform teleports it (velocity is kept).
// - Kinematic (SetIsKinematic(true)): moved only by the game. A transform write teleports it;
//   MovePosition / MoveRotation move it to the target during the next physics step with the
//   matching velocity, so dynamic bodies it meets are pushed along and contacts see the motion.
//   Kinematic bodies still report triggers, and collisions with dynamic bodies. Velocities and
//   forces set on a kinematic body are ignored; Velocity() reports its motion of the last step.
// - The body takes part while the component is active and enabled; disabling it turns its
//   colliders into static ones. Velocities are kept across such a pause.
// - Mass defaults to 1 (must be > 0), drag 0, angular drag 0.05, gravity on. Drag slows the
//   velocity by a factor 1 / (1 + drag * dt) per step. MaxAngularVelocity (default 7 rad/s)
//   caps the angular speed after every step and on SetAngularVelocity.
// - The centre of mass is the volume-weighted mean of the solid colliders' centres; rotation
//   happens about it. Position()/Rotation() are the body's transform pose, not the centre.
// - Sleep: a body at rest (below 0.1 m/s and 0.1 rad/s for 2 s) sleeps until something touches
//   it, a force or velocity is applied, or WakeUp() is called.
// - Bad values (non-finite vectors, mass <= 0, negative drag) are logged and ignored.
// - No continuous collision detection: a very fast, small body can pass through thin walls.

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

namespace physics_detail {
struct Body;
class BulletScene;
}  // namespace physics_detail

class Rigidbody final : public Component {
public:
    static constexpr float DefaultMaxAngularVelocity = 7.0f;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World-space linear velocity (m/s) and angular velocity (rad/s, about the centre of mass).
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float maxAngularVelocity);

    // The body's world pose. Setting it teleports the body and its transform at once.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    // Targets for the next physics step (see the header comment); the last call before a step wins.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the part off the centre of mass also turns the body.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::BulletScene;

    physics_detail::Body* _body = nullptr;  // set while registered with the physics world
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _maxAngularVelocity = DefaultMaxAngularVelocity;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    // Kept while unregistered, and handed to the body when it registers.
    Vector3 _velocity;
    Vector3 _angularVelocity;
    // MovePosition / MoveRotation targets for the next step.
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    Vector3 _movePosition;
    Quaternion _moveRotation;
};

}  // namespace engine
