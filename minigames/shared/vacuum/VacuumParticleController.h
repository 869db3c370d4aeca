#pragma once
// Recolours the trails of particle systems between a dirty and a clean pair of colours: each
// given system's trail colour over lifetime becomes a random colour between the pair's Min and
// Max (a two-colour gradient). Systems that are gone are skipped. No code of the game calls the
// two switches; scenes may.
//
// Editor-set: Particles (the tool's systems, kept for scenes; the switches take their own list),
// DirtyColors, CleanColors.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/shared/vacuum/VacuumColors.h"

namespace game {

class VacuumParticleController : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> Particles;
    VacuumColors DirtyColors;
    VacuumColors CleanColors;

    void SwitchToDirty(const std::vector<engine::Ref<engine::ParticleSystem>>& particles) const;
    void SwitchToClean(const std::vector<engine::Ref<engine::ParticleSystem>>& particles) const;

private:
    static void SetTrailColors(const std::vector<engine::Ref<engine::ParticleSystem>>& particles,
                               const VacuumColors& colors);
};

}  // namespace game
