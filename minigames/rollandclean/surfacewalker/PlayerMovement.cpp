/*
 * Drives a rigidbody over uneven ground from joystick input, while this object copies the body's
 * position and supplies the orientation. Each physics step runs GroundMove or AirMove by state;
 * both call Sense to refresh targetDir and GroundDir, then Tilt and Face, and finally ease the
 * body's velocity. The ground probe after the move picks the state for the next step. Init has to
 * run first and Enabled has to be set, or Update and FixedUpdate do nothing.
 */
#include "minigames/rollandclean/surfacewalker/PlayerMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"
#include "minigames/rollandclean/RollAndCleanController.h"
#include "minigames/rollandclean/surfacewalker/DetectCollision.h"

namespace game::SurfaceWalker {

using engine::Quaternion;
using engine::Vector3;

void PlayerMovement::Init(engine::Ref<engine::Joystick> joystick, engine::Ref<engine::Transform> rotateObject,
                          float rotateMultiplier) {
    _joystick = std::move(joystick);
    _rotateObject = std::move(rotateObject);
    _rotateObjectMultiplier = rotateMultiplier;
    _colli = engine::Ref<DetectCollision>(gameObject().GetComponent<DetectCollision>());
    GroundDir = transform().Up();
    ActGravAmt = kGroundedGravity;
    States = WorldState::Grounded;

    bool complete = _colli && _joystick && Rigid;
    for (const auto& check : GroundChecks) complete = complete && check;
    if (!complete) {
        engine::log::Error(
            "PlayerMovement: the roller needs its rigidbody, joystick, ground probe and three ground checks; "
            "it stays still");
        // Update and FixedUpdate test _joystick, so clearing it keeps them from reaching an empty
        // Rigid or _colli even if Enabled is set later.
        _joystick = {};
        return;
    }
    // The body moves freely through the level; this object follows it.
    if (auto* controller = rollandclean::RollAndCleanController::Instance.Get())
        Rigid->transform().SetParent(&controller->transform(), true);
}

void PlayerMovement::SetGrounded() {
    States = WorldState::Grounded;
    ActGravAmt = kGroundedGravity;
}

bool PlayerMovement::HasInput(float& h, float& v) const {
    h = _joystick->Horizontal();
    v = _joystick->Vertical();
    return h != 0.0f || v != 0.0f;
}

Vector3 PlayerMovement::TargetDirection(float h, float v, bool input) const {
    Vector3 direction = input ? Vector3(h, 0.0f, v).Normalized() : transform().Forward();
    // If normalising the input yields zero, the facing is used, so Face gets a usable direction.
    if (direction == Vector3::zero) direction = transform().Forward();
    return direction;
}

Vector3 PlayerMovement::FloorAngleCheck() const {
    // The object's own up counts beside the three hit normals and damps the change. With up
    // vertical and all rays hitting a 30 degree slope, the result leans about 23 degrees; later
    // steps close the gap as Tilt turns up.
    Vector3 sum = transform().Up();
    for (const auto& check : GroundChecks) {
        engine::RaycastHit hit;
        const engine::Transform& origin = *check;
        if (engine::Physics::Raycast(origin.Position(), -origin.Up(), hit, kGroundRayLength, GroundLayers))
            sum += hit.normal;
    }
    const Vector3 normal = sum.Normalized();
    return normal == Vector3::zero ? transform().Up() : normal;
}

void PlayerMovement::Tilt(const Vector3& normal, float t) {
    const Vector3 up = transform().Up();
    const Vector3 toward = Vector3::Lerp(up, normal, t);
    // Opposite vectors blended halfway give zero, which has no direction to rotate toward.
    if (toward.SqrMagnitude() < 1e-12f) return;
    // Multiplied from the left because up and toward are world directions.
    transform().SetRotation(Quaternion::FromToRotation(up, toward) * transform().Rotation());
}

void PlayerMovement::Face(const Vector3& direction, float t) {
    const Vector3 up = transform().Up();
    // No look rotation exists along the up axis: keep the facing for this step.
    if (Vector3::Cross(direction, up).SqrMagnitude() < 1e-8f) return;
    const Quaternion look = Quaternion::LookRotation(direction, up);
    transform().SetRotation(Quaternion::Slerp(transform().Rotation(), look, t));
}

Vector3 PlayerMovement::Sense(float d, bool& input) {
    float h = 0.0f, v = 0.0f;
    input = HasInput(h, v);
    targetDir = TargetDirection(h, v, input);
    const Vector3 n = FloorAngleCheck();
    // With the default 10 and a step of 0.02 s, GroundDir covers a fifth of the way to the floor
    // normal. Callers get the unsmoothed normal back.
    GroundDir = Vector3::Lerp(GroundDir, n, GravityRotationSpeed * d);
    return n;
}

void PlayerMovement::GroundMove(float d, float speed, float acceleration) {
    bool input = false;
    const Vector3 n = Sense(d, input);
    // Tilt goes before Face because Face builds its rotation around the up set here; forward is
    // read after both.
    Tilt(n, d * GravityRotationSpeed);
    Face(targetDir, d * turnSpeed);

    engine::Rigidbody& body = *Rigid;
    const Vector3 velocity = body.Velocity();
    Vector3 m = transform().Forward();
    if (!input) {
        m = Vector3::Lerp(m, velocity.Normalized(), d * kBrakeLean);
        speed *= kBrakeSpeedFactor;
    }
    MovDirection = m;
    // On a level floor, facing +z with the default values, the target is (0, -2, 15), and a 0.02 s
    // step covers 0.08 of the gap to it.
    body.SetVelocity(Vector3::Lerp(velocity, m * speed - n * DownwardPush, d * acceleration));
}

void PlayerMovement::AirMove(float d, float acceleration) {
    bool input = false;
    Sense(d, input);
    Tilt(GroundDir, d * GravityRotationSpeed);
    Face(transform().Forward(), d * turnSpeed);
    // In the air the input steers the velocity directly, at unit length and not scaled by Speed.
    MovDirection = targetDir;

    // Growth stops within 0.5 of GravityAmt. By default the first 0.02 s step goes from 5 to 5 +
    // 15 x 0.06 = 5.9; the cap at 1 prevents overshoot on long steps.
    if (ActGravAmt < GravityAmt - 0.5f)
        ActGravAmt = std::lerp(ActGravAmt, GravityAmt, std::fmin(1.0f, GravityBuildSpeed * d));
    engine::Rigidbody& body = *Rigid;
    body.SetVelocity(Vector3::Lerp(body.Velocity(), MovDirection - GroundDir * ActGravAmt, d * acceleration));
}

void PlayerMovement::Update() {
    if (!Enabled || !_joystick) return;
    // The ground rays and the probe start from this object and its children, so they are only as
    // current as this copy.
    transform().SetPosition(Rigid->Position());
}

void PlayerMovement::FixedUpdate() {
    if (!Enabled || !_joystick) return;
    const float d = engine::Time::DeltaTime();
    delta = d;
    if (States == WorldState::Grounded) {
        float h = 0.0f, v = 0.0f;
        const float speed = HasInput(h, v) ? Speed : 0.0f;
        GroundMove(d, speed, Acceleration);
        if (!_colli->CheckGround(-GroundDir)) {
            States = WorldState::InAir;
            return;
        }
    } else {
        AirMove(d, Acceleration);
        if (_colli->CheckGround(-GroundDir)) {
            // Leaving the ground does not touch ActGravAmt, so this reset is what lets the next
            // fall start at 5 again.
            SetGrounded();
            return;
        }
    }
    // At speed 15 with multiplier 40, a 0.02 s step turns the cylinder 12 degrees. Magnitude has
    // no sign, so the direction of travel does not affect the sense of the spin.
    if (engine::Transform* cylinder = _rotateObject.Get())
        cylinder->Rotate(Vector3::forward, _rotateObjectMultiplier * Rigid->Velocity().Magnitude() * d);
}

}  // namespace game::SurfaceWalker
