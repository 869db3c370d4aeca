/*
 * Turns the relay's events into lean steps and haptics. A drag only stores the pointer record and
 * position; FixedUpdate does the moving, so several drags between two physics steps give one Move
 * to the latest position. Two flags with separate ends steer this: _dragging gates those steps,
 * _continuousPlaying the haptic updates.
 */
#include "minigames/shared/mover/PointerLeanMover.h"

#include <algorithm>

#include "core/data/GameDataManager.h"
#include "core/haptics/VibrationManager.h"
#include "engine/haptics/Haptics.h"

namespace game {

void PointerLeanMover::Subscribe(LeanRelayInput& input) {
    // A repeated call changes nothing until Dispose, so no handler runs twice per event; another
    // relay passed meanwhile is not taken up either.
    if (_subscriptions.IsActive()) return;
    _subscriptions.Subscribe(
        input, [this](const PointerEventPtr& e) { OnObjectSelected(e); },
        [this](const PointerEventPtr& e) { OnObjectDragged(e); },
        [this](const PointerEventPtr& e) { OnObjectReleased(e); },
        [this](const PointerEventPtr& e) { OnEndDrag(e); });
}

void PointerLeanMover::Dispose() {
    _subscriptions.Reset();
    _dragging = false;
}

void PointerLeanMover::OnObjectSelected(const PointerEventPtr& eventData) {
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    VibrationManager::ContinuousHaptic(kHapticIntensity, kHapticSharpness, kHapticSeconds,
                                       engine::Ref<engine::Component>(*this), true);
    _continuousPlaying = true;
    // A press without a record still gets its haptics; only the step is skipped.
    if (eventData) Move(engine::Vector3(eventData->position.x, eventData->position.y, 0.0f));
}

void PointerLeanMover::OnObjectDragged(const PointerEventPtr& eventData) {
    if (!eventData) return;
    FirstTimeClicked = true;
    _pointerEvent = eventData;
    _pointerPosition = engine::Vector3(eventData->position.x, eventData->position.y, 0.0f);
    _dragging = true;
}

void PointerLeanMover::OnEndDrag(const PointerEventPtr&) {
    _dragging = false;
}

void PointerLeanMover::OnObjectReleased(const PointerEventPtr&) {
    _continuousPlaying = false;
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
    ReleaseCenter();
}

void PointerLeanMover::FixedUpdate() {
    if (_dragging && _pointerEvent && _pointerEvent->delta.Magnitude() > 0.0f) Move(_pointerPosition);
}

void PointerLeanMover::OnVelocitySet() {
    if (!_continuousPlaying) return;
    const engine::Rigidbody* body = Body().Get();
    // A missing body counts as speed 0 and gets the rest sharpness. Speed 10 gives 10 / 40 = 0.25,
    // and 60 is cut to 40 and gives 1.
    const float speed = std::min(body ? body->Velocity().Magnitude() : 0.0f, kHapticSpeedCap);
    _lastSharpness = speed > 0.0f ? speed / kHapticSpeedCap : kRestSharpness;
    // Straight to the haptics library; it does nothing while no continuous haptic runs.
    if (GameDataManager::IsVibrateEnabled())
        engine::Haptics::UpdateContinuous(kHapticIntensity, _lastSharpness);
}

void MopMover::Initialize(LeanRelayInput& inputManager, const engine::Ref<engine::Camera>& camera) {
    // The camera is set before subscribing, so the first press already finds it.
    SetCamera(camera);
    Subscribe(inputManager);
}

void MopMover::Dispose() {
    // The base only drops subscriptions, and a tool disposed in mid-press no longer hears the
    // release that would end its haptic, so it is stopped here.
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    PointerLeanMover::Dispose();
}

}  // namespace game
