/*
 * Turns animation events and physics trigger callbacks into the end of the game, haptic pulses and
 * spray emission. The trigger callbacks just store a flag or an emission rate; the pulses are
 * timed in FixedUpdate, so they follow physics steps and not frames.
 */
#include "minigames/tunnelwashing/TunnelParts.h"

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "minigames/tunnelwashing/TunnelWashingMinigameManager.h"

namespace game::tunnelwashing {

void TunnelCar::FinishGame() {
    // Without a running manager the event is dropped.
    if (TunnelWashingMinigameManager* manager = TunnelWashingMinigameManager::Instance.Get()) manager->FinishGame();
}

void BrushCollisionEvent::FixedUpdate() {
    _elapsed += engine::Time::FixedDeltaTime();
    // With 0.05 s steps the timer reads 0.05, 0.10, 0.15 and the buzz comes on the third step; the
    // reset drops the excess 0.03, so pulses then follow every 0.15 s.
    if (_elapsed >= kBuzzSeconds && _discontinuousPlaying) {
        _elapsed = 0.0f;
        VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
    }
}

void BrushCollisionEvent::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().Layer() == kCarLayer) _discontinuousPlaying = true;
}

void BrushCollisionEvent::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().Layer() == kCarLayer) _discontinuousPlaying = false;
}

namespace {
bool IsPlayer(const engine::Collider& other) {
    return other.gameObject().Tag() == "Player";
}
}  // namespace

void ParticleTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    if (engine::ParticleSystem* p = ParticleSystem.Get()) p->Emission().rateOverTime = kRate;
}

void ParticleTriggerEvent::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    if (engine::ParticleSystem* p = ParticleSystem.Get()) p->Emission().rateOverTime = 0.0f;
}

}  // namespace game::tunnelwashing
