#pragma once
// One key slot of the key slots overlay: an anchored element (Rect3DOverlayUIElement) that shows
// its key model (the active key) when filled and pulls a flying key into itself.
//
// PlaceKey(key, onComplete): a flight still running into this slot is completed at once (the
// earlier key counts as arrived); then a move tween of `key` to the slot's position lasting
// sqrt(distance) seconds, eased in-back, on unscaled time (it flies while time is stopped); on
// arrival onComplete runs, then the active key shows. CompleteFlight() completes a running flight
// at once (nothing without one).
//
// Editor-set field (scene builder code): the active key.

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenWrapper.h"
#include "ui/overlays/Rect3DOverlayUIElement.h"

namespace game {

class KeySlotRect3DOverlayUIElement final : public Rect3DOverlayUIElement {
public:
    void ActivateKey();
    void DeActivateKey();
    bool IsKeyShown() const { return _activeKey && _activeKey->ActiveSelf(); }

    void PlaceKey(engine::Transform& key, std::function<void()> onComplete);
    void CompleteFlight() { _moveTween.Cancel(true); }

    void SetActiveKey(engine::Ref<engine::GameObject> key) { _activeKey = std::move(key); }

private:
    engine::Ref<engine::GameObject> _activeKey;
    engine::TweenWrapper _moveTween;
};

}  // namespace game
