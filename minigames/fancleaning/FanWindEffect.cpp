/*
 * Each Update reads the fan's speed ratio and sets streak rate and lamp colour from it; without a
 * fan both fall back to rest.
 */
#include "minigames/fancleaning/FanWindEffect.h"

#include "engine/math/Color.h"
#include "minigames/fancleaning/FC_FanBehaviour.h"

namespace game::fancleaning {

void FanWindEffect::Update() {
    const FC_FanBehaviour* fan = _fan.Get();
    const float ratio = fan ? fan->SpeedRatio() : 0.0f;
    // A ratio of 0.5 gives 35 streaks.
    if (engine::ParticleSystem* wind = _wind.Get()) wind->Emission().rateOverTime = ratio * kStreaksPerSecondAtTopSpeed;
    if (_glow) {
        const engine::Color idle(1.0f, 0.93f, 0.78f), busy(1.0f, 0.98f, 0.55f);
        _glow->SetColor(engine::Color::Lerp(idle, busy, ratio));
    }
}

}  // namespace game::fancleaning
