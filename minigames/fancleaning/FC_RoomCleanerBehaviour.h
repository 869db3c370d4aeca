#pragma once
// The fan's room: the list of its smell clouds. Initialize starts every cloud (list order);
// UpdateSmell(ratio) hands the fan's speed ratio to every cloud's Clean, in list order. Empty
// references in the list are skipped.
//
// Editor-set: SetParticles.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/fancleaning/FC_SmellParticleBehaviour.h"

namespace game::fancleaning {

class FC_RoomCleanerBehaviour final : public engine::Component {
public:
    void Initialize();
    void UpdateSmell(float ratio);

    void SetParticles(std::vector<engine::Ref<FC_SmellParticleBehaviour>> particles) {
        _particles = std::move(particles);
    }
    const std::vector<engine::Ref<FC_SmellParticleBehaviour>>& Particles() const { return _particles; }

private:
    std::vector<engine::Ref<FC_SmellParticleBehaviour>> _particles;
};

}  // namespace game::fancleaning
