/*
 * Turns d-pad events into tool motion. A drag sets a target inside the current stage's box, and
 * Update then moves the holder toward it frame by frame, so input and movement meet only in the
 * stored target and ratios. SetInstrumentType has to run before a tool can follow the finger,
 * because it supplies both the tool and its box and sets the started flag. The finished flag ends
 * steering and movement.
 */
#include "minigames/glasscleaning/GlassCleaningInstrumentController.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "minigames/glasscleaning/GlassCleaningInputManager.h"

namespace game::glasscleaning {

void GlassCleaningInstrumentController::SetInputManager(GlassCleaningInputManager& input) {
    _inputManager = engine::Ref<GlassCleaningInputManager>(input);
}

// The d-pad must be set before this runs, since the subscriptions are made only here.
void GlassCleaningInstrumentController::Start() {
    if (GlassCleaningInputManager* input = _inputManager.Get()) {
        input->OnDragging.Subscribe(*this, [this](const engine::Vector3& r) { OnObjectDragged(r); });
        input->OnRelease.Subscribe(*this, [this] { OnObjectReleased(); });
        input->OnSelected.Subscribe(*this, [this](const engine::Vector3& d) { OnObjectSelected(d); });
    } else {
        engine::log::Error("GlassCleaningInstrumentController: no d-pad; the tools cannot be steered");
    }
}

void GlassCleaningInstrumentController::InitializeInstrument() {
    RecordHome();
}

void GlassCleaningInstrumentController::SetInstrumentType(int stageIndex) {
    if (GlassCleaningInstrumentBase* current = _currentInstrument.Get()) {
        current->StopWorking();
        current->Deactivate();
    }
    // Cleared before the index check, so a bad stage index leaves no tool in hand and later drags
    // and presses reach none.
    _currentInstrument = {};
    const auto index = static_cast<std::size_t>(stageIndex);
    if (stageIndex < 0 || index >= _instruments.size() || index >= _clampDatas.size() || !_instruments[index]) {
        engine::log::Error("GlassCleaningInstrumentController: no tool or box for stage {}", stageIndex);
        return;
    }
    _currentDatas = _clampDatas[index];
    _isWorking = false;
    _currentInstrument = _instruments[index];
    _currentInstrument->Activate();
    _currentInstrument->StopWorking();
    _isGameStarted = true;
}

void GlassCleaningInstrumentController::OnObjectDragged(const engine::Vector3& ratio) {
    if (_isGameFinished) return;
    Steer(ratio, _currentDatas);
    // Both ends in world space: the target is local to the holder's parent.
    const engine::Transform* parent = transform().Parent();
    // The holder lags behind its target, so target minus position is the way it is about to move.
    const engine::Vector3 target = parent ? parent->TransformPoint(_targetMovementPosition) : _targetMovementPosition;
    if (GlassCleaningInstrumentBase* tool = _currentInstrument.Get()) tool->Rotate(target - transform().Position());
}

void GlassCleaningInstrumentController::OnObjectSelected(const engine::Vector3&) {
    if (_isGameFinished) return;
    _isWorking = true;
    if (GlassCleaningInstrumentBase* tool = _currentInstrument.Get()) tool->StartWorking();
}

void GlassCleaningInstrumentController::OnObjectReleased() {
    SteerHome();
    if (GlassCleaningInstrumentBase* tool = _currentInstrument.Get()) tool->StopWorking();
    _isWorking = false;
}

void GlassCleaningInstrumentController::Update() {
    // After the finish the holder stays where it stands, even when a late release sets its target
    // home.
    if (_isGameFinished || !_isGameStarted) return;
    StepMovement(engine::Time::DeltaTime());
}

void GlassCleaningInstrumentController::BeforePlace() {
    if (GlassCleaningInstrumentBase* tool = _currentInstrument.Get()) tool->TakeRatio(_ratioX);
}

void GlassCleaningInstrumentController::FinishInstrumentActivity() {
    // The tool stops before it leaves.
    if (GlassCleaningInstrumentBase* tool = _currentInstrument.Get()) {
        tool->StopWorking();
        _isGameFinished = true;
        tool->Deactivate();
    }
    // Set here too, so the game also finishes when no tool is in hand.
    _isGameFinished = true;
}

}  // namespace game::glasscleaning
