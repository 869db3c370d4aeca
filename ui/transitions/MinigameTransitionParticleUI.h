#pragma once
// The particle transition of the game (the success burst): its particle system plays when the
// screen opens, and the screen closes after the system's main duration plus the longest start
// lifetime (the upper constant of its range), the time by which the last particle emitted has
// died. Without a particle system the screen closes on the next frame.
//
// Editor-set field (scene builder code): the particle system.

#include <utility>

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/transitions/TransitionParticleUI.h"

namespace game {

class MinigameTransitionParticleUI final : public TransitionParticleUI {
public:
    void SetParticleSystem(engine::Ref<engine::ParticleSystem> system) {
        _particleSystem = std::move(system);
    }

protected:
    float MaxParticleLifeTime() const override;

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace game
