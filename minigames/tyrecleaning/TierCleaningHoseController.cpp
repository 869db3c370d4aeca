/*
 * Turns the d-pad's events into hose work and holder movement, one hose at a time. Press and
 * release switch the spray and record it in _isWorking, which outlives a change of hose so that
 * the next one can pick it up; drags just move the target, and Update walks the holder toward it
 * each frame. InitializeHose has to run before input can arrive, and FinishHoseActivity ends the
 * steering by setting _isGameFinished.
 */
#include "minigames/tyrecleaning/TierCleaningHoseController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/tyrecleaning/TierCleaningInputManager.h"

namespace game::tyrecleaning {

void TierCleaningHoseController::InitializeHose(TierCleaningInputManager& inputManager) {
    _inputManager = engine::Ref<TierCleaningInputManager>(inputManager);
    inputManager.OnDragged.Subscribe(*this, [this](const engine::Vector3& r) { OnObjectDragged(r); });
    inputManager.OnRelease.Subscribe(*this, [this] { OnObjectReleased(); });
    inputManager.OnSelected.Subscribe(*this, [this](const engine::Vector3& d) { OnObjectSelected(d); });
    RecordHome();
}

void TierCleaningHoseController::SetHoseType(int stageIndex) {
    if (HoseBehaviourBase* current = _currentHose.Get()) {
        // _isWorking is left as it is here, so a finger held through the change is still known
        // when the next hose comes in.
        current->StopWorking();
        current->Deactivate();
    }
    // Emptied before the index check, so a bad index such as -1 leaves no hose and the input
    // handlers skip their calls.
    _currentHose = {};
    if (stageIndex < 0 || stageIndex >= static_cast<int>(_hoses.size()) || !_hoses[static_cast<std::size_t>(stageIndex)]) {
        engine::log::Error("TierCleaningHoseController: no hose for stage {}", stageIndex);
        return;
    }
    _currentHose = _hoses[static_cast<std::size_t>(stageIndex)];
    _currentHose->Activate();
    if (stageIndex == 0)
        _currentHose->StopWorking();
    else if (_isWorking)
        _currentHose->StartWorking();
}

void TierCleaningHoseController::OnObjectDragged(const engine::Vector3& ratio) {
    if (_isGameFinished) return;
    Steer(ratio, Box);
}

void TierCleaningHoseController::OnObjectSelected(const engine::Vector3&) {
    if (_isGameFinished) return;
    _isWorking = true;
    if (HoseBehaviourBase* hose = _currentHose.Get()) hose->StartWorking();
}

void TierCleaningHoseController::OnObjectReleased() {
    if (HoseBehaviourBase* hose = _currentHose.Get()) hose->StopWorking();
    _isWorking = false;
    SteerHome();
}

void TierCleaningHoseController::Update() {
    if (_isGameFinished) return;
    StepMovement(engine::Time::DeltaTime());
}

void TierCleaningHoseController::FinishHoseActivity() {
    if (HoseBehaviourBase* hose = _currentHose.Get()) hose->StopWorking();
    // From here Update returns early, so StepMovement no longer pulls the transform against the
    // tween that follows.
    _isGameFinished = true;
    engine::Tween::MoveLocal(transform(), _homePosition, kFinishSeconds).SetOnComplete([] {
        VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    });
    if (engine::Transform* container = CamContainer().Get())
        engine::Tween::RotateLocal(*container, _initialEulerOfCam, kFinishSeconds);
}

}  // namespace game::tyrecleaning
