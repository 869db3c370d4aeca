/*
 * Converts a screen point into a velocity and a rotation for a physics body. The step reports its
 * delta to the derived class, sets the velocity, then turns the tool, and derived classes can
 * replace the turn while sharing the slerp in TurnToward. The grab offset lasts from one step to
 * the next until ReleaseCenter clears it.
 */
#include "minigames/shared/mover/LeanMover.h"

#include "core/input/InputPositionUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "minigames/shared/mover/LeanStep.h"

namespace game {

void LeanMover::Move(const engine::Vector3& screenPoint) {
    engine::Rigidbody* body = _rigidbody.Get();
    const engine::Camera* camera = _camera.Get();
    if (!body || !camera) {
        if (!_missingLogged)
            engine::log::Error("Lean mover on '{}': no {}; the tool does not move", gameObject().Name(),
                               !body ? "rigidbody" : "camera");
        // Never cleared, so each mover logs this once at most, even though the step may run at
        // every physics tick.
        _missingLogged = true;
        return;
    }
    const engine::Vector3 hit =
        InputPositionUtil::ScreenToWorldPosition(screenPoint, *camera, lean::kPlaneHeight);
    const engine::Vector3 position = body->transform().Position();
    if (!_centerTaken) {
        // The first step of a touch yields a delta of about zero, so the tool does not jump to the
        // finger. With the tool at x 2 and the hit at x 5 the offset is 3; a later hit at 6 gives
        // a delta of 1.
        _posDifference = hit - position;
        _centerTaken = true;
    }
    const engine::Vector3 delta = (hit - _posDifference) - position;
    // Called before the zero check, so derived classes receive zero deltas too.
    OnDelta(delta);
    if (lean::IsZeroDelta(delta)) return;

    if (_rule.ForcedDampening) Dampening = *_rule.ForcedDampening;
    const float dt = engine::Time::FixedDeltaTime();
    // The cap applies before the damping. A delta of 1 over 0.02 s asks for 50 units per second.
    body->SetVelocity(lean::CapVelocity(delta / dt, _rule.MaxVelocity) *
                      lean::GetDampenFactor(Dampening, dt));
    OnVelocitySet();
    Turn(delta);
}

void LeanMover::Turn(const engine::Vector3& delta) {
    const engine::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    const float dt = engine::Time::FixedDeltaTime();
    TurnToward(_rule.Pitch, delta,
               lean::YawTurnFraction(delta, body->transform().Up(), RotationDampening, dt));
}

void LeanMover::TurnToward(float pitch, const engine::Vector3& direction, float t) {
    const engine::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    engine::Transform& tool = body->transform();
    tool.SetRotation(engine::Quaternion::Slerp(tool.Rotation(), lean::LeanGoal(pitch, direction), t));
}

}  // namespace game
