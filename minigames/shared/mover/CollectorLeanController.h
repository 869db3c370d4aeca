#pragma once
// The skimmer net of the pool game, a lean mover (LeanMover.h) fed by a MallCleanerInputManager.
// It runs the lean step on every physics step with the last drag position, dips into the water
// while touched and tilts with a fixed-rate turn.
//
// Handlers (subscribed at Start: press, drag, release, end of drag, first click):
// - press: _onClick and _continuousPlaying; the net's height tweens to y 11.5 over 0.15 s; the
//   heavy-impact haptic; the net's step at the press position (before the touch's first drag
//   _dragging is off, so this only turns the net toward its resting pitch; the offset is taken by
//   the first step after the first drag).
// - drag: FirstTimeClicked; the live pointer record and its position (_pointerPosition) are kept;
//   _dragging.
// - end of drag: _dragging off.
// - release: the height tweens to y 13 over 0.2 s; _continuousPlaying, _onClick and the offset
//   are cleared; the soft-impact haptic.
// Physics step: the net's step at _pointerPosition.
// The net's step: while _dragging, the lean step (cap _maxVelocity, 750 unless the scene sets
//   another; Dampening as set, -1 = undamped) whose delta is kept in `direction`, and when it set
//   a velocity a turn toward pitch -200 along `direction` by dt x 10; while not dragging, no lean
//   step, and a turn toward pitch -260 along `direction` by dt x 15 (the yaw of a zero direction,
//   before the first drag, is 0).
// Dispose() drops the five subscriptions and clears _dragging. The height tweens would fight the
//   step's vertical velocity: the scene freezes the body's y.

#include "core/input/PointerEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/mover/LeanMover.h"
#include "minigames/shared/mover/LeanRelayInput.h"

namespace game {

class CollectorLeanController final : public LeanMover {
public:
    static constexpr float kDefaultMaxVelocity = 750.0f;
    static constexpr float kDraggingPitch = -200.0f;
    static constexpr float kRestingPitch = -260.0f;
    static constexpr float kDraggingTurnRate = 10.0f;
    static constexpr float kRestingTurnRate = 15.0f;
    static constexpr float kDippedHeight = 11.5f;
    static constexpr float kRaisedHeight = 13.0f;
    static constexpr float kDipSeconds = 0.15f;
    static constexpr float kRaiseSeconds = 0.2f;

    CollectorLeanController() : LeanMover(LeanRule{kDefaultMaxVelocity, std::nullopt, kDraggingPitch}) {}

    bool FirstTimeClicked = false;

    void SetInputManager(const engine::Ref<MallCleanerInputManager>& input) { _inputManager = input; }
    void Dispose();

    bool IsDragging() const { return _dragging; }
    bool IsTouched() const { return _onClick; }
    const engine::Vector3& Direction() const { return direction; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDelta(const engine::Vector3& delta) override { direction = delta; }
    void Turn(const engine::Vector3& delta) override;

private:
    void Step(const engine::Vector3& screenPoint);
    void OnObjectSelected(const PointerEventPtr& eventData);
    void OnObjectDragged(const PointerEventPtr& eventData);
    void OnObjectReleased(const PointerEventPtr& eventData);

    engine::Ref<MallCleanerInputManager> _inputManager;
    engine::Vector3 _pointerPosition{};
    engine::Vector3 direction{};
    bool _dragging = false;
    bool _onClick = false;
    bool _continuousPlaying = false;
    LeanRelaySubscriptions _subscriptions;
};

}  // namespace game
