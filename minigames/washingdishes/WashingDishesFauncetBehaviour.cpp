/*
 * Sets how strongly the faucet's particle systems emit from one fraction, and can switch the
 * bubbles' objects off altogether.
 */
#include "minigames/washingdishes/WashingDishesFauncetBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace game::washingdishes {

void WashingDishesFauncetBehaviour::HandleWaterParticles(float percentage) {
    // A fraction from 0 to 1, not a percentage out of 100: with the default rates, 0.25 gives 30
    // for the water and 5 for each bubble system.
    const float p = engine::Mathf::Clamp01(percentage);
    if (engine::ParticleSystem* water = WaterParticle.Get())
        water->Emission().rateOverTime = engine::Mathf::Lerp(0.0f, DefaultWaterRateOverTime, p);
    for (const auto& bubbles : Bubbles)
        if (engine::ParticleSystem* system = bubbles.Get())
            system->Emission().rateOverTime = engine::Mathf::Lerp(0.0f, DefaultBubbleRateOverTime, p);
}

void WashingDishesFauncetBehaviour::DeactivateBubbles() {
    for (const auto& bubbles : Bubbles)
        if (engine::ParticleSystem* system = bubbles.Get()) system->gameObject().SetActive(false);
}

}  // namespace game::washingdishes
