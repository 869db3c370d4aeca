/*
 * Keeps one target rotation that trigger zones replace and the physics step eases toward. Activate
 * resets that target to the current pose, so a zone entered while inactive has no effect once
 * turning begins.
 */
#include "minigames/compressorcleaner/ToolRotator.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

namespace game::compressorcleaner {

void ToolRotator::Activate() {
    if (auto* target = _targetRotateTransform.Get()) _targetRotation = target->LocalEulerAngles();
    _active = true;
}

void ToolRotator::OnTriggerEnter(engine::Collider& other) {
    auto* zone = other.gameObject().GetComponent<ToolRotatorTrigger>();
    // Colliders that are no zone, or zones without a guide, leave the current target in place.
    if (!zone || !zone->rotateGuideTransform) return;
    _targetRotation = zone->rotateGuideTransform->LocalEulerAngles();
}

void ToolRotator::FixedUpdate() {
    engine::Transform* target = _targetRotateTransform.Get();
    if (!_active || !target) return;
    // This is a plain fraction of the remaining angle: a step of 0.02 s at speed 5 covers a tenth
    // of it.
    const float t = engine::Time::DeltaTime() * _rotateSpeed;
    const engine::Vector3 now = target->LocalEulerAngles();
    target->SetLocalRotation(engine::Quaternion::Euler(engine::Mathf::LerpAngle(now.x, _targetRotation.x, t),
                                                       engine::Mathf::LerpAngle(now.y, _targetRotation.y, t),
                                                       engine::Mathf::LerpAngle(now.z, _targetRotation.z, t)));
}

}  // namespace game::compressorcleaner
