/*
 * Shows or hides a slot's resting key and flies a loose key into the slot. PlaceKey keeps the
 * tween in a wrapper, through which CompleteFlight can finish it early.
 */
#include "ui/overlays/KeySlotRect3DOverlayUIElement.h"

#include <cmath>

#include "engine/tween/Tween.h"

namespace game {

void KeySlotRect3DOverlayUIElement::ActivateKey() {
    if (_activeKey) _activeKey->SetActive(true);
}

void KeySlotRect3DOverlayUIElement::DeActivateKey() {
    if (_activeKey) _activeKey->SetActive(false);
}

void KeySlotRect3DOverlayUIElement::PlaceKey(engine::Transform& key, std::function<void()> onComplete) {
    // Must come before the new tween is stored, because the wrapper is the handle to the earlier
    // flight.
    CompleteFlight();
    const engine::Vector3 target = transform().Position();
    // The square root keeps long flights short: 4 units take 2 seconds and 16 units take 4.
    const float duration = std::sqrt(engine::Vector3::Distance(key.Position(), target));
    // Captured as a reference so that the completion can test whether the slot still exists.
    engine::Ref<KeySlotRect3DOverlayUIElement> self(*this);
    engine::TweenHandle flight = engine::Tween::Move(key, target, duration)
                                     .SetEase(engine::Ease::InBack)
                                     .SetIgnoreTimeScale(true)
                                     .SetOnComplete([self, onComplete = std::move(onComplete)] {
                                         if (onComplete) onComplete();
                                         if (self) self->ActivateKey();
                                     });
    _moveTween = engine::TweenWrapper(flight, key.gameObject());
}

}  // namespace game
