/*
 * Turns drags into a yaw of the brush and watches a texel count to decide when the scrubbing is
 * over. Update reads the count and either arms the next release or finishes at once; both ways
 * meet in FinishBrush, which sends the brush out and calls the manager. Once set, _isGameFinished
 * stops the drag, press, release and frame handlers.
 */
#include "minigames/toiletcleaning/ToiletBrushController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/toiletcleaning/ToiletBrushInputManager.h"
#include "minigames/toiletcleaning/ToiletCleaningMiniGameManager.h"

namespace game::toiletcleaning {

void ToiletBrushController::SetInputManager(ToiletBrushInputManager& input) {
    _inputManager = engine::Ref<ToiletBrushInputManager>(input);
}

void ToiletBrushController::Start() {
    if (ToiletBrushInputManager* input = _inputManager.Get()) {
        input->OnDrag.Subscribe(*this, [this](const engine::Vector3& ratio) { OnDrag(ratio); });
        input->OnSelected.Subscribe(*this, [this](const engine::Vector3&) { OnSelected(); });
        input->OnRelease.Subscribe(*this, [this] { OnRelease(); });
    }
}

int ToiletBrushController::Count() const {
    const engine::ChangeCounter* counter = Counter.Get();
    return counter ? counter->Count() : 0;
}

void ToiletBrushController::Activate() {
    engine::Tween::Move(transform(), kActivePosition, kActivateSeconds);
}

void ToiletBrushController::OnDrag(const engine::Vector3& ratio) {
    if (_isGameFinished) return;
    // The yaw is absolute, not added to the last turn: ratio 0.5 gives 179.5 degrees and ratio 0
    // goes back to yaw 0.
    rotationY = engine::Quaternion::Euler({kPitch, ratio.x * kYawPerRatio, 0.0f});
    transform().SetRotation(rotationY);
}

void ToiletBrushController::OnSelected() {
    if (_isGameFinished) return;
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    if (engine::GameObject* painter = _painter.Get()) painter->SetActive(true);
    _discontinuousPlaying = true;
}

void ToiletBrushController::OnRelease() {
    if (_isGameFinished) return;
    if (engine::GameObject* painter = _painter.Get()) painter->SetActive(false);
    VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
    _discontinuousPlaying = false;
    // The count is not read here: Update armed the flag beforehand, and it is never cleared, even
    // if the count falls again.
    if (_isReleasedFinger) FinishBrush();
}

void ToiletBrushController::Update() {
    if (_isGameFinished) return;
    _elapsed += engine::Time::DeltaTime();
    // The timer is not capped, so after a pause longer than 0.25 s the first frame of a touch
    // pulses at once.
    if (_elapsed >= kPulseSeconds && _discontinuousPlaying) {
        _elapsed = 0.0f;
        VibrationManager::TransientVibration(1.0f, 0.1f);
    }
    const int count = Count();
    if (count > ReleaseCount) _isReleasedFinger = true;
    if (count >= DoneCount) FinishBrush();
}

void ToiletBrushController::FinishBrush() {
    // Set first, so nothing that FinishGame sets off can come back here through the handlers.
    _isGameFinished = true;
    const engine::Vector3 at = transform().Position();
    engine::Tween::Move(transform(), {kOutroX, at.y, at.z}, kOutroSeconds);
    if (ToiletCleaningMiniGameManager* manager = ToiletCleaningMiniGameManager::Instance.Get())
        manager->FinishGame();
    else
        engine::log::Error("ToiletBrushController: no running toilet-cleaning manager; the level cannot end");
}

}  // namespace game::toiletcleaning
