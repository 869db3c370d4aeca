#pragma once
// The ceiling fan's visible "on" state: pale wind streaks fall from under the blades, as many per
// second as the fan's speed ratio asks for (none at rest), and the glow of the lamp under the
// motor warms up with the speed. A scene piece only: it reads the fan and changes nothing of the
// game.
//
// Editor-set: SetFan, SetWind (a particle system), SetGlow (the lamp's own material).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"

namespace game::fancleaning {

class FC_FanBehaviour;

class FanWindEffect final : public engine::Component {
public:
    static constexpr float kStreaksPerSecondAtTopSpeed = 70.0f;

    void SetFan(engine::Ref<FC_FanBehaviour> fan) { _fan = std::move(fan); }
    void SetWind(engine::Ref<engine::ParticleSystem> wind) { _wind = std::move(wind); }
    void SetGlow(std::shared_ptr<engine::Material> glow) { _glow = std::move(glow); }

protected:
    void Update() override;

private:
    engine::Ref<FC_FanBehaviour> _fan;
    engine::Ref<engine::ParticleSystem> _wind;
    std::shared_ptr<engine::Material> _glow;
};

}  // namespace game::fancleaning
