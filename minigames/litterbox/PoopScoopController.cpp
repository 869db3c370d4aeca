/*
 * Adds the scoop's tilt, scraping haptics and physical blade to the shared lag-follow movement.
 * After each follow step the body is tilted by the model's distance from the middle of its bounds,
 * while the fixed step moves the blade to the model's position. The drag flag set by pointer
 * events decides whether scraping may rattle.
 */
#include "minigames/litterbox/PoopScoopController.h"

#include <cmath>

#include "core/haptics/VibrationManager.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "minigames/shared/mover/LagFollowSettings.h"

namespace game::litterbox {

PoopScoopController::PoopScoopController() : LagFollowMover(LagFollowSettings::PoopScoop()) {}

// On a centre line, that axis keeps its last angle. Otherwise, x = -0.5 with mx = 0 gives a tilt
// of 0.5 * kTiltPerUnit.
engine::Vector3 PoopScoopController::TiltFor(float x, float z, float mx, float mz, const engine::Vector3& last) {
    engine::Vector3 tilt = last;
    if (x != mx) tilt.x = (mx - x) * kTiltPerUnit;
    if (z != mz) tilt.z = (mz - z) * kTiltPerUnit;
    tilt.y = kBodyYaw;
    return tilt;
}

void PoopScoopController::OnToolPressed() {
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    _firstTouch = true;
}

void PoopScoopController::OnDragEvent(const PointerEvent& eventData) {
    _onDragging = std::fabs(eventData.delta.x) > kDragPixels || std::fabs(eventData.delta.y) > kDragPixels;
}

void PoopScoopController::AfterFollow() {
    if (!_firstTouch) return;
    const LagFollowSettings& s = Settings();
    const float mx = (s.XMin + s.XMax) * 0.5f;
    // The settings' Y bounds apply to world z here.
    const float mz = (s.YMin + s.YMax) * 0.5f;
    const engine::Vector3& at = CharModelPos();
    const engine::Vector3 tilt = TiltFor(at.x, at.z, mx, mz, _currentEulerAngles);
    if (at.x < mx && tilt.x > kTiltSkipDegrees) {  // the rest of this frame's step is skipped
        _currentEulerAngles.x = tilt.x;
        return;
    }
    _currentEulerAngles = tilt;
    if (engine::GameObject* body = PoopScoop.Get())
        body->transform().SetLocalRotation(engine::Quaternion::Euler(_currentEulerAngles));

    // Time also adds up while the finger rests, so a drag after a pause can rattle at once.
    _elapsed += engine::Time::DeltaTime();
    if (_elapsed >= kScrapeSeconds && _onDragging) {
        _elapsed = 0.0f;
        if (SandVibrator* vibrator = Vibrator.Get()) vibrator->VibrateAHAP();
    }
}

void PoopScoopController::FixedUpdate() {
    engine::Rigidbody* blade = _blade.Get();
    const engine::GameObject* model = CharacterModel.Get();
    if (!blade || !model) return;
    // Moved through the body in the physics step, so that it pushes clumps instead of jumping into
    // them. It takes yaw only: the visible tilt does not change the pushing face.
    blade->MovePosition(model->transform().Position());
    blade->MoveRotation(engine::Quaternion::Euler(0.0f, kBodyYaw, 0.0f));
}

void PoopScoopController::OnDisposed() {
    // No release comes any more to clear the drag flag: cleared here, so the scraping stops with
    // the other haptics instead of rattling on while the level ends.
    _onDragging = false;
    VibrationManager::StopAllHaptics();
}

}  // namespace game::litterbox
