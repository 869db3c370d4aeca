#pragma once
// Scene content of the success burst (TransitionParticleTypes::HeavenParticles): a particle
// system of gold and white sparkles with aqua confetti that bursts from the upper middle of the screen, falls
// and fades, drawn on the canvas by UIParticleImages and running in unscaled time. The transition closes
// itself after the system's duration plus the longest particle lifetime. Built inactive: UIManager opens it.

#include "engine/core/Transform.h"
#include "ui/transitions/MinigameTransitionParticleUI.h"

namespace game {

MinigameTransitionParticleUI& BuildHeavenParticles(engine::Transform& parent);

}  // namespace game
