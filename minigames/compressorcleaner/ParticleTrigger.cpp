/*
 * Turns a steady run of stream contacts into spaced hits on one dirt piece. LowerTheHealth is
 * called per contact, and ProcessHit drops the calls that come while _isProcessed is set. A
 * delayed task clears that flag, which sets the pace of the hits.
 */
#include "minigames/compressorcleaner/ParticleTrigger.h"

#include <algorithm>

#include "core/haptics/VibrationManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tween.h"
#include "minigames/compressorcleaner/CompressorCleanerController.h"

namespace game::compressorcleaner {

namespace {

engine::Task ReadyAfter(ParticleTrigger& piece, float seconds, bool& processed) {
    co_await engine::WaitForSeconds(seconds);
    // At exactly zero the flag still clears, so a piece whose collider stays on takes one further
    // hit to -1 and then stays locked.
    if (piece.Health() >= 0) processed = false;
}

}  // namespace

void ParticleTrigger::OnEnable() {
    _startHealth = _health;
    if (auto* model = _particleModel.Get()) _startScale = model->LocalScale();
    _currentBonusAnimatorSpeed = 0.0f;
    // With the default 0.4 s the shrink takes 0.32 s and ends before the next hit is accepted.
    _scaleProcessTime = _processTime * 0.8f;
    if (auto* animator = _bonusAnimator.Get()) animator->SetSpeed(0.0f);
}

void ParticleTrigger::ProcessHit() {
    if (_isProcessed) return;
    _isProcessed = true;
    _health -= 1;
    if (auto* model = _particleModel.Get()) {
        // _health is already lowered here. From a start of 10, the first hit gives 10/12, the
        // ninth 2/12 and the tenth 0.
        const float share = _health <= 0 ? 0.0f
                                         : static_cast<float>(_health + 1) / static_cast<float>(_startHealth + 2);
        engine::Tween::Kill(model->gameObject());
        engine::Tween::Scale(*model, _startScale * share, _scaleProcessTime);
    }
    if (_health <= 0)
        if (auto* clean = _cleanParticle.Get()) clean->SetActive(true);
    if (auto* burst = _particleSystem.Get()) {
        // Switching off first makes the activation below a real change even when the burst is
        // still on from the previous hit.
        if (burst->ActiveSelf()) burst->SetActive(false);
        burst->SetActive(true);
    }
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    engine::StartTask(*this, ReadyAfter(*this, _processTime, _isProcessed));
}

void ParticleTrigger::LowerTheHealth() {
    ProcessHit();
    if (_health > 0) return;
    // With a bonus animator the collider stays enabled and calls keep coming, so this flag keeps
    // the report to a single one.
    if (!_finished) {
        _finished = true;
        if (auto* controller = CompressorCleanerController::Instance.Get()) controller->OnParticleCleaned();
    }
    if (auto* animator = _bonusAnimator.Get()) {
        _currentBonusAnimatorSpeed = _bonusAnimatorSpeed;
        animator->SetSpeed(_currentBonusAnimatorSpeed);
    } else if (auto* collider = _collider.Get()) {
        collider->SetEnabled(false);
    }
}

void ParticleTrigger::Update() {
    auto* animator = _bonusAnimator.Get();
    if (!animator || _currentBonusAnimatorSpeed <= 0.0f) return;
    // From the default speed of 1, steps of 0.05 reach zero about 20 frames after the last
    // contact.
    _currentBonusAnimatorSpeed = std::max(0.0f, _currentBonusAnimatorSpeed - _negativeTime);
    animator->SetSpeed(_currentBonusAnimatorSpeed);
}

}  // namespace game::compressorcleaner
