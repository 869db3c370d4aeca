/*
 * Supplies the base class's timer length: a 0.5 s duration and lifetimes up to 2 s give 2.5 s.
 */
#include "ui/transitions/MinigameTransitionParticleUI.h"

namespace game {

float MinigameTransitionParticleUI::MaxParticleLifeTime() const {
    const engine::ParticleSystem* system = _particleSystem.Get();
    if (!system) return 0.0f;
    return system->Main().duration + system->Main().startLifetime.constantMax;
}

}  // namespace game
