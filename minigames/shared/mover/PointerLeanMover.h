#pragma once
// The lean mover of the mop and the mall machine (LeanMover.h): fed by a LeanRelayInput, it runs
// the lean step at the touch and then on every physics step while the finger moves, and ties a
// continuous haptic to the tool's speed.
//
// Handlers (subscribed by Subscribe(input), in this order: press, drag, release, end of drag,
// first click):
// - press: the heavy-impact haptic; VibrationManager::ContinuousHaptic(0.41, 0.5, 20 s, this
//   mover, threaded); _continuousPlaying; the lean step at the press position (it takes the
//   offset; a tap alone moves nothing).
// - drag: FirstTimeClicked; the finger's live pointer record is kept, its position becomes
//   _pointerPosition; _dragging.
// - end of drag (any finger ending a drag on the relay): _dragging off, until the routed finger's
//   next drag sets it again.
// - release: _continuousPlaying off; StopContinuousHaptic, StopAllHaptics, the soft-impact
//   haptic; the offset is forgotten. _dragging is left to the end of drag.
// - first click: nothing.
// Physics step (FixedUpdate): while _dragging and the kept record's delta is not zero, the lean
//   step at _pointerPosition. The record is the event system's live one for the press: its delta
//   is 0 on every frame the finger holds still, so a still finger stops pushing and the tool
//   coasts on its last velocity (slowed by the body's drag).
// Haptic by speed (after each velocity set, while _continuousPlaying): s = min(body speed, 40);
//   the haptics library's running continuous haptic is updated to intensity 0.41 and sharpness
//   s / 40, or 0.025 when s is 0. It goes to the library directly (skipped while the player has
//   vibration off) and does nothing while no continuous haptic runs.
// Dispose() drops the five subscriptions and clears _dragging; later touches do nothing.
//
// Rule: cap 750, damping forced to 10, the pitch of the member (0 for the mall machine, -30 for
// the mop), the yaw rule.

#include "core/input/PointerEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/mover/LeanMover.h"
#include "minigames/shared/mover/LeanRelayInput.h"

namespace game {

class PointerLeanMover : public LeanMover {
public:
    static constexpr float kMaxVelocity = 750.0f;
    static constexpr float kDampening = 10.0f;
    static constexpr float kHapticIntensity = 0.41f;
    static constexpr float kHapticSharpness = 0.5f;
    static constexpr float kHapticSeconds = 20.0f;
    static constexpr float kHapticSpeedCap = 40.0f;
    static constexpr float kRestSharpness = 0.025f;

    bool FirstTimeClicked = false;

    virtual void Dispose();

    bool IsDragging() const { return _dragging; }
    bool IsContinuousPlaying() const { return _continuousPlaying; }
    bool IsSubscribed() const { return _subscriptions.IsActive(); }
    const engine::Vector3& PointerPosition() const { return _pointerPosition; }
    // The sharpness of the last speed-driven haptic update.
    float LastSharpness() const { return _lastSharpness; }

protected:
    explicit PointerLeanMover(float pitch) : LeanMover(LeanRule{kMaxVelocity, kDampening, pitch}) {}

    void Subscribe(LeanRelayInput& input);
    void FixedUpdate() override;
    void OnVelocitySet() override;

private:
    void OnObjectSelected(const PointerEventPtr& eventData);
    void OnObjectDragged(const PointerEventPtr& eventData);
    void OnEndDrag(const PointerEventPtr& eventData);
    void OnObjectReleased(const PointerEventPtr& eventData);

    PointerEventPtr _pointerEvent;
    engine::Vector3 _pointerPosition{};
    bool _dragging = false;
    bool _continuousPlaying = false;
    float _lastSharpness = 0.0f;
    LeanRelaySubscriptions _subscriptions;
};

// The mop of the mop-up game: pitch -30. Initialize(input, camera) hands over the relay and the
// camera and subscribes; Dispose() stops the continuous haptic and all haptics first.
class MopMover final : public PointerLeanMover {
public:
    static constexpr float kPitch = -30.0f;

    MopMover() : PointerLeanMover(kPitch) {}

    void Initialize(LeanRelayInput& inputManager, const engine::Ref<engine::Camera>& camera);
    void Dispose() override;
};

}  // namespace game
