#pragma once
// One dish of the dishwasher rack, beside its DragObject on the object that takes its touches.
//
// - placed (true on construction): the dish is in its slot and no longer moves; the controller
//   clears it for the dishes a level takes out.
// - Slot detection: entering a collider that carries an ObjectPlaceTrigger with this dish's
//   triggerId sets objectInPlace, leaving one clears it; both are ignored while placed, and every
//   other collider is ignored.
// - SnapObject(target): the dish's world position and rotation angles are tweened to the
//   target's, together, over 0.3 s with a quartic ease-out.
// - AnimationPlace(): the trigger "Place" on the dish's animator, when it has one.
//   AnimationAppear() does nothing.
//
// Editor-set: triggerId, placedLocation (the slot pose), unplacedLocation (where it lies outside),
// ghost (shown while the dish is held), SetAnimator (optional).

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ITriggerHandler.h"

namespace game::fitinthedishwasher {

class ObjectToFit final : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr int _place = engine::Animator::StringToHash("Place");
    static constexpr int _appear = engine::Animator::StringToHash("Appear");
    static constexpr float kSnapSeconds = 0.3f;

    // Editor-set.
    int triggerId = 0;
    engine::Ref<engine::Transform> placedLocation;
    engine::Ref<engine::Transform> unplacedLocation;
    engine::Ref<engine::GameObject> ghost;
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }

    bool placed = true;
    bool objectInPlace = false;

    void SnapObject(const engine::Transform& transformToSnap);
    void AnimationPlace();
    void AnimationAppear() {}

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsMySlot(const engine::Collider& other) const;

    engine::Ref<engine::Animator> _animator;
};

}  // namespace game::fitinthedishwasher
