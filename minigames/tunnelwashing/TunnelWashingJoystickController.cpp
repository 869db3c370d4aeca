/*
 * Maps the finger's vertical ratio to a target height and lets the brush glide there. Drag events
 * write the target, Update reads it each frame, and the subscriptions taken in Start keep the two
 * connected until Dispose.
 */
#include "minigames/tunnelwashing/TunnelWashingJoystickController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/time/Time.h"
#include "minigames/shared/motion/AxisMapping.h"
#include "minigames/tunnelwashing/TunnelWashingInputManager.h"

namespace game::tunnelwashing {

void TunnelWashingJoystickController::SetInputManager(TunnelWashingInputManager& input) {
    _inputManager = engine::Ref<TunnelWashingInputManager>(input);
}

void TunnelWashingJoystickController::Start() {
    if (TunnelWashingInputManager* input = _inputManager.Get()) {
        _subscriptions.push_back(input->OnDrag.Subscribe([this](const engine::Vector3& r) { OnDrag(r); }));
        _subscriptions.push_back(input->OnSelected.Subscribe(
            [](const engine::Vector3&) { VibrationManager::Vibrate(HapticFeedbackTypes::Selection); }));
        _subscriptions.push_back(
            input->OnRelease.Subscribe([] { VibrationManager::Vibrate(HapticFeedbackTypes::Failure); }));
    }
    // Target and position start equal, so the brush holds still until something sends a new
    // target.
    if (engine::Transform* brush = _brush.Get()) _finalPosition = _targetMovementPosition = brush->Position();
    _referencePointZ = ReferenceHeight(MaxZ, MinZ);
    _referencePointX = ReferenceHeight(MaxX, MinX);
}

void TunnelWashingJoystickController::OnDrag(const engine::Vector3& ratio) {
    engine::Transform* brush = _brush.Get();
    if (!brush) return;
    const engine::Vector3 at = brush->Position();
    // With MaxZ 2.3, MinZ 0.6 and reference 1.45, a ratio of 0.5 gives 1.875 and -0.5 gives 1.025.
    // Once MinZ is 1, -0.5 gives 1.225.
    _targetMovementPosition = {at.x, ReferenceHeightMap(_referencePointZ, MaxZ, MinZ, ratio.y), at.z};
}

void TunnelWashingJoystickController::Dispose() {
    // Disposed() tests this list for emptiness, so it also reports true before Start has
    // subscribed.
    _subscriptions.clear();
}

void TunnelWashingJoystickController::Update() {
    engine::Transform* brush = _brush.Get();
    if (!brush) return;
    _finalPosition = _approach.Step(brush->Position(), _targetMovementPosition, engine::Time::DeltaTime());
    brush->SetPosition(_finalPosition);
}

}  // namespace game::tunnelwashing
