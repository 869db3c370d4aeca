/*
 * Passes the start call and the speed ratio on to the clouds, resolving each reference anew on
 * every call.
 */
#include "minigames/fancleaning/FC_RoomCleanerBehaviour.h"

namespace game::fancleaning {

void FC_RoomCleanerBehaviour::Initialize() {
    for (const auto& particle : _particles)
        if (FC_SmellParticleBehaviour* cloud = particle.Get()) cloud->Initialize();
}

void FC_RoomCleanerBehaviour::UpdateSmell(float ratio) {
    for (const auto& particle : _particles)
        if (FC_SmellParticleBehaviour* cloud = particle.Get()) cloud->Clean(ratio);
}

}  // namespace game::fancleaning
