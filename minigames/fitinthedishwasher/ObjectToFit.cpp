/*
 * Keeps track of whether a dish is over its own slot and moves it to a given pose. Trigger events
 * update objectInPlace while the dish is out of the rack, and that flag tells the drag code
 * whether a drop succeeded.
 */
#include "minigames/fitinthedishwasher/ObjectToFit.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "minigames/fitinthedishwasher/ObjectPlaceTrigger.h"

namespace game::fitinthedishwasher {

void ObjectToFit::SnapObject(const engine::Transform& transformToSnap) {
    engine::Tween::Move(transform(), transformToSnap.Position(), kSnapSeconds)
        .SetEase(engine::Ease::OutQuart);
    engine::Tween::Rotate(transform(), transformToSnap.EulerAngles(), kSnapSeconds)
        .SetEase(engine::Ease::OutQuart);
}

void ObjectToFit::AnimationPlace() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(_place);
}

bool ObjectToFit::IsMySlot(const engine::Collider& other) const {
    const auto* slot = other.gameObject().GetComponent<ObjectPlaceTrigger>();
    return slot && slot->triggerId == triggerId;
}

void ObjectToFit::OnTriggerEnter(engine::Collider& other) {
    // Once the dish is placed, the flag keeps its last value, so the slot's collider cannot change
    // it any more.
    if (placed || !IsMySlot(other)) return;
    objectInPlace = true;
}

void ObjectToFit::OnTriggerExit(engine::Collider& other) {
    if (placed || !IsMySlot(other)) return;
    objectInPlace = false;
}

}  // namespace game::fitinthedishwasher
