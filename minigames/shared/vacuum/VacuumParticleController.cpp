/*
 * Gives the trails of the listed particle systems one of two colour pairs; both switches share
 * SetTrailColors, which works on the caller's list and not on the Particles field.
 */
#include "minigames/shared/vacuum/VacuumParticleController.h"

#include "engine/particles/MinMaxGradient.h"

namespace game {

void VacuumParticleController::SwitchToDirty(
    const std::vector<engine::Ref<engine::ParticleSystem>>& particles) const {
    SetTrailColors(particles, DirtyColors);
}

void VacuumParticleController::SwitchToClean(
    const std::vector<engine::Ref<engine::ParticleSystem>>& particles) const {
    SetTrailColors(particles, CleanColors);
}

void VacuumParticleController::SetTrailColors(
    const std::vector<engine::Ref<engine::ParticleSystem>>& particles, const VacuumColors& colors) {
    for (const auto& ref : particles) {
        // Only colorOverLifetime is replaced; the other trail settings stay as they are.
        if (engine::ParticleSystem* system = ref.Get())
            system->Trails().colorOverLifetime =
                engine::MinMaxGradient(colors.TrailColors.Min, colors.TrailColors.Max);
    }
}

}  // namespace game
