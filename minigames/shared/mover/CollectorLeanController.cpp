/*
 * Splits touch handling from movement: the relay's handlers record the finger's state and start
 * the height tweens, and the physics step moves or turns the net from what they recorded. The base
 * class's lean step reports its delta here first, and that stored heading serves both the dragging
 * and the resting turn.
 */
#include "minigames/shared/mover/CollectorLeanController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace game {

void CollectorLeanController::Start() {
    MallCleanerInputManager* input = _inputManager.Get();
    if (!input) {
        engine::log::Error("CollectorLeanController on '{}': no relay input; the net does not move",
                           gameObject().Name());
        return;
    }
    _subscriptions.Subscribe(
        *input, [this](const PointerEventPtr& e) { OnObjectSelected(e); },
        [this](const PointerEventPtr& e) { OnObjectDragged(e); },
        [this](const PointerEventPtr& e) { OnObjectReleased(e); },
        [this](const PointerEventPtr&) { _dragging = false; });
}

void CollectorLeanController::Dispose() {
    _subscriptions.Reset();
    _dragging = false;
}

void CollectorLeanController::Step(const engine::Vector3& screenPoint) {
    if (_dragging) {
        Move(screenPoint);
        return;
    }
    TurnToward(kRestingPitch, direction, engine::Time::FixedDeltaTime() * kRestingTurnRate);
}

// The argument is ignored because the base step has already stored the same delta through OnDelta.
// With a physics step of 0.02 s the turn covers 0.02 x 10 = 0.2 of the remaining rotation.
void CollectorLeanController::Turn(const engine::Vector3&) {
    TurnToward(kDraggingPitch, direction, engine::Time::FixedDeltaTime() * kDraggingTurnRate);
}

void CollectorLeanController::FixedUpdate() {
    Step(_pointerPosition);
}

void CollectorLeanController::OnObjectSelected(const PointerEventPtr& eventData) {
    _onClick = true;
    _continuousPlaying = true;
    engine::Tween::MoveY(transform(), kDippedHeight, kDipSeconds);
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    if (eventData) Step(engine::Vector3(eventData->position.x, eventData->position.y, 0.0f));
}

void CollectorLeanController::OnObjectDragged(const PointerEventPtr& eventData) {
    if (!eventData) return;
    FirstTimeClicked = true;
    // Several drags between two physics steps collapse into the last position.
    _pointerPosition = engine::Vector3(eventData->position.x, eventData->position.y, 0.0f);
    _dragging = true;
}

void CollectorLeanController::OnObjectReleased(const PointerEventPtr&) {
    engine::Tween::MoveY(transform(), kRaisedHeight, kRaiseSeconds);
    _continuousPlaying = false;
    // Without this the next touch would reuse the old offset and pull the net toward a displaced
    // point.
    ReleaseCenter();
    _onClick = false;
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
}

}  // namespace game
