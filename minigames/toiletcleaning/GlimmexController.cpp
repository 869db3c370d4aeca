/*
 * Moves a squirting tool by drag input and decides when its stage is over. Input events only set
 * the target position and the squirting state, while Update moves the tool and reads the counter.
 * The stage ends either on a release after the job counts as finished, or at once when the count
 * drops to DoneCount. Both ways go through FinishStage, after which drags, releases and Update do
 * nothing.
 */
#include "minigames/toiletcleaning/GlimmexController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace game::toiletcleaning {

void GlimmexController::Start() {
    if (HoseInputManager* input = _inputManager.Get()) {
        input->OnDrag.Subscribe(*this, [this](const engine::Vector3& ratio) { OnDrag(ratio); });
        input->OnSelected.Subscribe(*this, [this](const engine::Vector3&) { OnSelected(); });
        input->OnRelease.Subscribe(*this, [this] { OnRelease(); });
    }
    // Starting at the tool's own position keeps it still until the first drag. Drags change only x
    // and z, so the height set here stays.
    _targetMovementPosition = transform().Position();
    FinishGamePosition = transform().Position();
    _jobDoneManager = JobDoneManager{0.0f, static_cast<float>(PaintBias)};
}

// Without a counter this gives 0, a value that Update never treats as finished.
int GlimmexController::Count() const {
    const engine::ChangeCounter* counter = Counter.Get();
    return counter ? counter->Count() : 0;
}

void GlimmexController::SetSquirting(bool on) {
    if (engine::ParticleSystem* squirt = _glimmexParticle.Get()) squirt->Emission().rateOverTime = on ? kSquirtRate : 0.0f;
    if (engine::GameObject* painter = _squirtPainter.Get()) painter->SetActive(on);
    _discontinuousPlaying = on;
}

// The ratio sets an absolute position, not a step: its y drives world z, and a ratio.x of 0.5 puts
// the target at half of MaxX.
void GlimmexController::OnDrag(const engine::Vector3& ratio) {
    if (_isStageFinished) return;
    _targetMovementPosition.x = MaxX * ratio.x;
    _targetMovementPosition.z = MaxZ * ratio.y;
}

void GlimmexController::OnSelected() {
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    // A press after the stage ended (the input is hidden by then) squirts nothing.
    if (_isStageFinished) return;
    SetSquirting(true);
}

void GlimmexController::OnRelease() {
    if (_isStageFinished) return;
    VibrationManager::Vibrate(HapticFeedbackTypes::MediumImpact);
    SetSquirting(false);
    if (_isReleasedFinger) FinishStage();
}

void GlimmexController::FinishStage() {
    // Set before the event is raised, so a listener that triggers further input finds the stage
    // already closed.
    _isStageFinished = true;
    SetSquirting(false);
    JobDone.Raise();
}

void GlimmexController::Update() {
    if (_isStageFinished) return;
    const int count = Count();
    _jobDoneManager.HitCount = static_cast<float>(count);
    // Time also adds up while nothing squirts, so the first buzz can come right at a press; later
    // ones are at least kBuzzSeconds apart.
    _elapsed += engine::Time::DeltaTime();
    if (_elapsed >= kBuzzSeconds && _discontinuousPlaying) {
        _elapsed = 0.0f;
        VibrationManager::Vibrate(HapticFeedbackTypes::Failure);
    }
    // Despite its name, the flag means that the next release may end the stage. Once set, it stays
    // set even if the count changes again.
    if (_jobDoneManager.IsFinished() && count != 0) _isReleasedFinger = true;
    if (count >= 1 && count <= DoneCount && !_isDone) {
        _isDone = true;
        FinishStage();
        return;
    }
    transform().SetPosition(_approach.Step(transform().Position(), _targetMovementPosition, engine::Time::DeltaTime()));
}

// Meant for after the stage has finished: until then Update sets the position each frame and would
// work against this tween.
void GlimmexController::Outro() {
    const engine::Vector3 at = transform().Position();
    engine::Tween::Move(transform(), {kOutroX, at.y, at.z}, kOutroSeconds);
}

void GlimmexController::DisableAnimator() {
    if (engine::Animator* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

}  // namespace game::toiletcleaning
