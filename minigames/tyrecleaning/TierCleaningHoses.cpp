/*
 * Gives each of the two hoses its own timing, particles and haptics around the shared
 * HoseBehaviourBase steps. Every override but the foam hose's Deactivate calls the base at once
 * and then adds its effects; that one delays the base call.
 */
#include "minigames/tyrecleaning/TierCleaningHoses.h"

#include "core/haptics/VibrationManager.h"
#include "engine/tween/Tween.h"

namespace game::tyrecleaning {

namespace {

// The impact comes last, since StopAllHaptics after it would cut it off too.
void StopHaptics() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
}

}  // namespace

// The particle system is optional: without one the call does nothing, and the hose still sprays
// and buzzes.
void TierCleaningFoamerBehaviour::SetBubbles(bool on) {
    if (engine::ParticleSystem* bubbles = _balloonFoams.Get()) bubbles->Emission().enabled = on;
}

void TierCleaningFoamerBehaviour::Activate() {
    HoseBehaviourBase::Activate();
    engine::Tween::DelayedCall(gameObject(), 0.5f, [this] { Trigger("Enter"); });
}

void TierCleaningFoamerBehaviour::Deactivate() {
    SetBubbles(false);
    Trigger("Exit");
    // The base call hides the content, so it waits a second for the exit to play.
    engine::Tween::DelayedCall(gameObject(), 1.0f, [this] { HoseBehaviourBase::Deactivate(); });
}

void TierCleaningFoamerBehaviour::StartWorking() {
    HoseBehaviourBase::StartWorking();
    SetBubbles(true);
    VibrationManager::ContinuousHaptic(0.4f, 0.1f, 25.0f, engine::Ref<engine::Component>(*this), true);
}

void TierCleaningFoamerBehaviour::StopWorking() {
    HoseBehaviourBase::StopWorking();
    SetBubbles(false);
    StopHaptics();
}

void TierCleaningWatererBehaviour::Activate() {
    HoseBehaviourBase::Activate();
    engine::Tween::DelayedCall(gameObject(), 0.7f, [this] {
        Trigger("Enter");
        VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    });
}

void TierCleaningWatererBehaviour::StartWorking() {
    HoseBehaviourBase::StartWorking();
    VibrationManager::ContinuousHaptic(0.4f, 0.65f, 25.0f, engine::Ref<engine::Component>(*this), true);
}

void TierCleaningWatererBehaviour::StopWorking() {
    HoseBehaviourBase::StopWorking();
    StopHaptics();
}

}  // namespace game::tyrecleaning
