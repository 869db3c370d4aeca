/*
 * Moves a spray nozzle after the finger and counts the target areas it sweeps. The d-pad events
 * set a target and switch foam and collider, while Update does the moving each frame. The collider
 * gates the counting: a press turns it on, a release or DisableHose turns it off.
 */
#include "minigames/shared/hose/HoseController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void HoseController::Start() {
    if (HoseInputManager* input = _hoseInputManager.Get()) {
        input->OnSelected.Subscribe(*this, [this](const engine::Vector3&) { OnSelected(); });
        input->OnDrag.Subscribe(*this, [this](const engine::Vector3& ratio) { OnDrag(ratio); });
        input->OnRelease.Subscribe(*this, [this] { OnRelease(); });
    }
    // Starting the target where the nozzle stands keeps it still until the first drag; z keeps
    // this value, since drags write just x and y.
    _targetMovementPosition = transform().Position();
    _jobDoneManager = {};
}

void HoseController::SetFoamRate(float rate) {
    if (engine::ParticleSystem* foam = _particleFoam.Get()) foam->Emission().rateOverTime = rate;
}

void HoseController::OnSelected() {
    if (_isGameFinished) return;
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    VibrationManager::ContinuousHaptic(0.5f, 0.35f, 25.0f, engine::Ref<engine::Component>(*this), true);
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
    SetFoamRate(kFoamRate);
}

void HoseController::OnDrag(const engine::Vector3& ratio) {
    if (_isGameFinished) return;
    _targetMovementPosition.x = MaxX * ratio.x;
    _targetMovementPosition.y = MaxZ * ratio.y;
}

void HoseController::OnRelease() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
    StopSpray();
}

void HoseController::StopSpray() {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    SetFoamRate(0.0f);
}

// Runs without a finger down too, so after a lift the nozzle still glides to its last target.
void HoseController::Update() {
    transform().SetPosition(
        _approach.Step(transform().Position(), _targetMovementPosition, engine::Time::DeltaTime()));
}

void HoseController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().Layer() != kTargetLayer) return;
    // Tested before the increment: the fourth area finds a count of 3 and stays quiet, the fifth
    // finds 4 and raises.
    if (_jobDoneManager.HitCount > 3) JobDone.Raise();
    _jobDoneManager.HitCount += 1;
    other.SetEnabled(false);
    if (engine::Transform* marker = other.transform().GetChild(0)) marker->gameObject().SetActive(true);
}

void HoseController::DisableHose() {
    _isGameFinished = true;
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    StopSpray();
    if (engine::Animator* anim = gameObject().GetComponent<engine::Animator>()) anim->SetEnabled(true);
}

}  // namespace game
