#pragma once
// The faucet's particles: the water stream and the soap bubbles.
//
// HandleWaterParticles(p): the stream's constant emission rate becomes lerp(0, full water rate,
// p) and every bubble system's, in list order, lerp(0, full bubble rate, p), p clamped to [0, 1].
// DeactivateBubbles(): hides the object of every bubble system.
//
// Editor-set: WaterParticle, Bubbles, DefaultWaterRateOverTime, DefaultBubbleRateOverTime.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace game::washingdishes {

class WashingDishesFauncetBehaviour final : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> WaterParticle;
    std::vector<engine::Ref<engine::ParticleSystem>> Bubbles;
    float DefaultWaterRateOverTime = 120.0f;
    float DefaultBubbleRateOverTime = 20.0f;

    void HandleWaterParticles(float percentage);
    void DeactivateBubbles();
};

}  // namespace game::washingdishes
