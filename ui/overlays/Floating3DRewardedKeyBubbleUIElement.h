#pragma once
// The floating key balloon. A tap pops it once; the keys manager, subscribed to Popped, flies
// KeyObject (the key model inside it) into the key slots and hides it.
//
// - Each time the balloon object becomes active it runs ResetBubble: floating again, key model
//   shown, popped and blocked flags cleared, animator trigger "Reset" (when the animator is active
//   and enabled), colliders enabled.
// - Tap: ignored while blocked (a tap was taken or the balloon popped); else blocked and Pop(true).
// - Pop(isInGamePop): IsInGamePopped = isInGamePop; analytics "GD_KeyBalloon_Pop" with "Level",
//   "LevelTag" and "DuringLevel" (1 for a tap, 0 for an automatic pop), funnel flag on; the leg is
//   cancelled, the colliders disabled, trigger "Pop", then Popped(this) at once.
// - Arriving at an edge (edge mode) plays "Hit".
//
// Design choice: besides IsInGamePopped (true only for a tap) the balloon keeps IsPopped (true
// after any pop until the next reset). The keys manager asks PopIfNotPopped at a mini-game's end;
// going by IsInGamePopped alone, a second ask after an automatic pop would pop the same balloon
// again and hand over a second key. Pop itself does nothing on a popped balloon.
//
// Editor-set fields (scene builder code): the key model, the animator, the animation-event relay
// and the colliders.

#include <utility>
#include <vector>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/physics/Collider.h"
#include "ui/overlays/Floating3DItemOverlayUIElement.h"

namespace game {

class Floating3DRewardedKeyBubbleUIElement final : public Floating3DItemOverlayUIElement {
public:
    static constexpr const char* kPopEvent = "GD_KeyBalloon_Pop";
    static inline engine::StaticEvent<Floating3DItemOverlayUIElement&> Popped;

    void ResetBubble();
    void Pop(bool isInGamePop);
    bool IsInGamePopped() const { return _isInGamePopped; }
    bool IsPopped() const { return _popped; }

    const engine::Ref<engine::GameObject>& KeyObject() const { return _keyObject; }

    // Editor-set fields.
    void SetKeyObject(engine::Ref<engine::GameObject> keyObject) { _keyObject = std::move(keyObject); }
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    void SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector> relay) {
        _relay = std::move(relay);
    }
    void SetColliders(std::vector<engine::Ref<engine::Collider>> colliders) {
        _colliders = std::move(colliders);
    }

protected:
    void OnEnable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

private:
    void SetCollidersEnabled(bool enabled);

    engine::Ref<engine::GameObject> _keyObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _relay;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    bool _isInGamePopped = false;
    bool _popped = false;
    bool _blocked = false;
};

}  // namespace game
