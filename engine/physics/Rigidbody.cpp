/*
 * Keeps a rigidbody's settings in fields and passes changes on to its Bullet body while it has
 * one. Enabling registers it with the current scene and disabling removes it; in between, _body
 * links to the Bullet side. Setters store the value first and then notify the scene. Velocities
 * live in Bullet while a body exists and in the fields otherwise. Forces go straight to a dynamic
 * body, after any pending rebuild, and are dropped when there is none. Non-finite vectors and
 * rotations are logged and ignored.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"

namespace engine {

using physics_detail::BodyKind;
using physics_detail::FromBt;
using physics_detail::IsFinite;
using physics_detail::ToBt;

namespace {
// Null stands for both "no body" and "not dynamic", so callers need one test to skip static and
// kinematic bodies.
btRigidBody* DynamicBody(physics_detail::Body* body) {
    return body && body->kind == BodyKind::Dynamic ? body->Rigid() : nullptr;
}

// Builds a factor per axis, 0 when frozen and 1 when free. FreezePositionY alone gives (1, 0, 1),
// which turns a velocity of (3, 5, 2) into (3, 0, 2).
btVector3 Free(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
               RigidbodyConstraints z) {
    return btVector3(HasConstraint(c, x) ? 0.0f : 1.0f, HasConstraint(c, y) ? 0.0f : 1.0f,
                     HasConstraint(c, z) ? 0.0f : 1.0f);
}
btVector3 FreeLinear(RigidbodyConstraints c) {
    return Free(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                RigidbodyConstraints::FreezePositionZ);
}
btVector3 FreeAngular(RigidbodyConstraints c) {
    return Free(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                RigidbodyConstraints::FreezeRotationZ);
}

// The Bullet body for an impulse: a pending rebuild (new mass or shape) is done first.
btRigidBody* ReadyBody(physics_detail::Body* body, Rigidbody& rb) {
    // An impulse is divided by the mass at once, so a stale mass would give a lasting error: an
    // impulse of 10 must add 2 m/s after the mass went from 1 to 5, not 10.
    if (body && body->dirty) return physics_detail::CurrentScene().ReadyDynamicBody(rb);
    return DynamicBody(body);
}

bool CheckFinite(const Rigidbody& rb, const char* what, Vector3 v) {
    if (IsFinite(v)) return true;
    log::Error("Rigidbody on '{}': {} must be finite; ignored", rb.gameObject().Name(), what);
    return false;
}
}  // namespace

void Rigidbody::OnEnable() {
    physics_detail::CurrentScene().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (_body) physics_detail::CurrentScene().RemoveRigidbody(*this);
}

void Rigidbody::SetMass(float mass) {
    // The negated comparison also refuses NaN, which would pass a plain mass <= 0 test.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        log::Error("Rigidbody on '{}': mass {} must be positive and finite; ignored", gameObject().Name(),
                   mass);
        return;
    }
    // Stored before the scene is told, because the call passes only the rigidbody and not the new
    // value.
    _mass = mass;
    if (_body) physics_detail::CurrentScene().RigidbodySettingsChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0.0f) || !std::isfinite(drag)) {
        log::Error("Rigidbody on '{}': drag {} must be >= 0 and finite; ignored", gameObject().Name(), drag);
        return;
    }
    _drag = drag;
    if (_body) physics_detail::CurrentScene().RigidbodySettingsChanged(*this);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!(angularDrag >= 0.0f) || !std::isfinite(angularDrag)) {
        log::Error("Rigidbody on '{}': angular drag {} must be >= 0 and finite; ignored", gameObject().Name(),
                   angularDrag);
        return;
    }
    _angularDrag = angularDrag;
    if (_body) physics_detail::CurrentScene().RigidbodySettingsChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_body) physics_detail::CurrentScene().RigidbodySettingsChanged(*this);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // Setting the same value again must not reach the lines below, which clear the stored
    // velocities.
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    // Drops stored motion so that a velocity set before the switch does not come back after it.
    _velocity = _angularVelocity = Vector3::zero;
    if (_body) physics_detail::CurrentScene().RigidbodyKindChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    if (_body) physics_detail::CurrentScene().RigidbodySettingsChanged(*this);
}

Vector3 Rigidbody::Velocity() const {
    return _body ? FromBt(_body->Rigid()->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Kinematic bodies ignore this without a log entry; only a non-finite value is reported.
    if (!CheckFinite(*this, "velocity", velocity) || _isKinematic) return;
    if (btRigidBody* rigid = DynamicBody(_body)) {
        // Bullet's setLinearVelocity does not apply the linear factor itself, so frozen axes are
        // masked here.
        rigid->setLinearVelocity(ToBt(velocity) * FreeLinear(_constraints));
        // Bullet does not move a sleeping body, so the new velocity would have no effect without
        // waking it.
        rigid->activate(true);
    } else {
        _velocity = velocity;
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return _body ? FromBt(_body->Rigid()->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!CheckFinite(*this, "angular velocity", angularVelocity) || _isKinematic) return;
    const float length = angularVelocity.Magnitude();
    // Scales the whole vector, so the spin axis is kept: (0, 6, 8) has length 10, and a limit of 7
    // turns it into (0, 4.2, 5.6). The length is above a limit that is at least 0, so the division
    // is by a positive number.
    if (length > _maxAngularVelocity) angularVelocity = angularVelocity * (_maxAngularVelocity / length);
    if (btRigidBody* rigid = DynamicBody(_body)) {
        rigid->setAngularVelocity(ToBt(angularVelocity) * FreeAngular(_constraints));
        rigid->activate(true);
    } else {
        _angularVelocity = angularVelocity;
    }
}

void Rigidbody::SetMaxAngularVelocity(float maxAngularVelocity) {
    // Infinity is accepted and turns off the clamp in SetAngularVelocity, as no finite length
    // exceeds it.
    if (!(maxAngularVelocity >= 0.0f) || std::isnan(maxAngularVelocity)) {
        log::Error("Rigidbody on '{}': max angular velocity {} must be >= 0; ignored", gameObject().Name(),
                   maxAngularVelocity);
        return;
    }
    _maxAngularVelocity = maxAngularVelocity;
}

Vector3 Rigidbody::Position() const {
    return transform().Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!CheckFinite(*this, "position", position)) return;
    // The transform must hold the new position before the scene hears of the teleport, since the
    // position is not passed along.
    transform().SetPosition(position);
    if (_body) physics_detail::CurrentScene().RigidbodyTeleported(*this);
}

Quaternion Rigidbody::Rotation() const {
    return transform().Rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!IsFinite(rotation)) {
        log::Error("Rigidbody on '{}': rotation must be finite; ignored", gameObject().Name());
        return;
    }
    transform().SetRotation(rotation);
    if (_body) physics_detail::CurrentScene().RigidbodyTeleported(*this);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!CheckFinite(*this, "MovePosition target", position)) return;
    // Only records the target; the transform stays put in this call. A second call before the
    // target is used replaces the first.
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!IsFinite(rotation)) {
        log::Error("Rigidbody on '{}': MoveRotation target must be finite; ignored", gameObject().Name());
        return;
    }
    _moveRotation = rotation.Normalized();
    _hasMoveRotation = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!CheckFinite(*this, "force", force)) return;
    btRigidBody* rigid = ReadyBody(_body, *this);
    if (!rigid) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            // Bullet sums forces until the step, then divides by mass, and masks frozen axes in
            // both this call and the impulse one.
            rigid->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's later division: 3 m/s² on a mass of 4
            // becomes 12 N, and 12 / 4 is 3 again.
            rigid->applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            rigid->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Writes the velocity directly, so the linear factor has to be applied by hand to keep
            // frozen axes still.
            rigid->setLinearVelocity(rigid->getLinearVelocity() + f * rigid->getLinearFactor());
            break;
    }
    rigid->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!CheckFinite(*this, "torque", torque)) return;
    btRigidBody* rigid = ReadyBody(_body, *this);
    if (!rigid) return;
    const btVector3 t = ToBt(torque);
    // Torque that gives this angular acceleration: the world inertia tensor times it.
    auto inertiaTimes = [&](const btVector3& v) {
        // Inertia is diagonal only in body axes, so the vector is rotated into them, scaled per
        // axis and rotated back. With an inverse inertia of 0.5, an acceleration of 3 needs a
        // torque of 6.
        const btMatrix3x3& basis = rigid->getWorldTransform().getBasis();
        const btVector3 inv = rigid->getInvInertiaDiagLocal();
        // A vector times a matrix uses the transpose, which for a rotation is its inverse.
        const btVector3 local = v * basis;  // into body axes
        // An inverse inertia of 0 marks an axis that cannot turn; it gets no torque, which also
        // avoids dividing by zero.
        const btVector3 scaled(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                               inv.z() > 0 ? local.z() / inv.z() : 0);
        return basis * scaled;
    };
    switch (mode) {
        case ForceMode::Force:
            rigid->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            rigid->applyTorque(inertiaTimes(t));
            break;
        case ForceMode::Impulse:
            rigid->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            rigid->setAngularVelocity(rigid->getAngularVelocity() + t * rigid->getAngularFactor());
            break;
    }
    rigid->activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!CheckFinite(*this, "force", force) || !CheckFinite(*this, "force position", position)) return;
    btRigidBody* rigid = ReadyBody(_body, *this);
    if (!rigid) return;
    const btVector3 f = ToBt(force);
    // Bullet expects the offset from the centre of mass in world axes, not a world position. A
    // force whose line passes through the centre adds no spin.
    const btVector3 arm = ToBt(position) - rigid->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            rigid->applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            rigid->applyForce(f * _mass, arm);
            break;
        case ForceMode::Impulse:
            rigid->applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // The mass factor makes the linear change equal to the given vector: 3 m/s on a mass
            // of 2 is an impulse of 6. The spin it adds still depends on the inertia.
            rigid->applyImpulse(f * _mass, arm);
            break;
    }
    rigid->activate(true);
}

void Rigidbody::Sleep() {
    btRigidBody* rigid = DynamicBody(_body);
    if (!rigid) return;
    // Clears the motion first, so that a later wake-up starts from rest and does not resume the
    // old movement.
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rigid = DynamicBody(_body)) rigid->activate(true);
}

// False without a dynamic body, so a kinematic or disabled rigidbody does not count as sleeping.
bool Rigidbody::IsSleeping() const {
    const btRigidBody* rigid = DynamicBody(_body);
    return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
