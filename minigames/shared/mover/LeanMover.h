#pragma once
// A lean mover: a tool with a physics body that the player drags across the ground. The finger's
// screen point is projected onto the plane y = -10 (lean::kPlaneHeight); the body's velocity is
// set so that it would reach the projected point, kept at the offset it had when the finger went
// down, within one physics step, capped per axis and damped; and the tool turns toward its
// motion, tilted to a fixed pitch. Because it moves by velocity, it pushes and is stopped by the
// scene's physics objects. The members of the family (PointerLeanMover for the mop and the mall
// machine, CollectorLeanController for the pool net, the broom of the leaf game) decide when the
// step runs; this base holds the step itself. The arithmetic is in LeanStep.h.
//
// Lean step (Move(screen point p)), dt the fixed physics step:
//   1. hit = InputPositionUtil::ScreenToWorldPosition(p, camera, -10).
//   2. No offset taken for this touch: offset = hit - tool position; taken. ReleaseCenter() (the
//      members' release handlers) forgets it, so the next touch takes a new one.
//   3. delta = (hit - offset) - tool position; OnDelta(delta).
//   4. Zero delta (lean::IsZeroDelta): nothing more (no velocity, no turn). Otherwise, with a
//      forced damping (the rule's ForcedDampening) Dampening is overwritten with it first;
//      v = CapVelocity(delta / dt, cap) * GetDampenFactor(Dampening, dt) becomes the body's
//      velocity; OnVelocitySet(); then Turn(delta).
//   Default Turn (the yaw rule): the rotation goes by slerp toward LeanGoal(pitch, delta) by
//   lean::YawTurnFraction(delta, the tool's up axis, RotationDampening, dt).
//   Between steps nothing zeroes the velocity: the body coasts on, slowed by its own drag.
//
// The tool position is the body's object's world position; the rotation is written to it.
// Missing scene references (body or camera) are logged once; the step then does nothing.
//
// Editor-set: Dampening (-1: none), RotationDampening (-1: full turn), SetRigidbody, SetCamera,
// SetMaxVelocity (the members whose cap is editor-set).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <optional>

namespace game {

// What differs between the members: the speed cap, a damping forced on every step, the pitch.
struct LeanRule {
    float MaxVelocity = 750.0f;
    std::optional<float> ForcedDampening;
    float Pitch = 0.0f;
};

class LeanMover : public engine::Component {
public:
    float Dampening = -1.0f;
    float RotationDampening = -1.0f;

    void SetRigidbody(const engine::Ref<engine::Rigidbody>& body) { _rigidbody = body; }
    void SetCamera(const engine::Ref<engine::Camera>& camera) { _camera = camera; }
    void SetMaxVelocity(float cap) { _rule.MaxVelocity = cap; }

    // The lean step with screen point `screenPoint` (pixels, z ignored).
    void Move(const engine::Vector3& screenPoint);

    const LeanRule& Rule() const { return _rule; }
    bool CenterTaken() const { return _centerTaken; }
    const engine::Vector3& PosDifference() const { return _posDifference; }
    const engine::Ref<engine::Rigidbody>& Body() const { return _rigidbody; }
    const engine::Ref<engine::Camera>& MoverCamera() const { return _camera; }

protected:
    explicit LeanMover(const LeanRule& rule) : _rule(rule) {}

    // Forgets the offset: the next step takes a new one.
    void ReleaseCenter() { _centerTaken = false; }
    // Turns the tool toward LeanGoal(pitch, direction) by the share t (clamped to 0..1).
    void TurnToward(float pitch, const engine::Vector3& direction, float t);

    virtual void OnDelta(const engine::Vector3&) {}
    virtual void OnVelocitySet() {}
    virtual void Turn(const engine::Vector3& delta);

private:
    LeanRule _rule;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Camera> _camera;
    bool _centerTaken = false;
    engine::Vector3 _posDifference{};
    bool _missingLogged = false;
};

}  // namespace game
