#pragma once
// The vacuum of the cheese-puff mini-game's second phase: a painting lag-follow tool
// (PaintingVacuumMover, CheeseVacuum settings: k 5, 0.05 units per pixel, no step before it has
// subscribed, drag-speed haptics at intensity 0.35) whose painting tool cleans the cheese dust off
// the surface. Its object starts inactive; the manager activates it at the phase change and it
// subscribes to the vacuum's relay input at its Start.

#include "minigames/shared/mover/LagFollowSettings.h"
#include "minigames/shared/mover/PaintingVacuumMover.h"

namespace game::cheesypuff {

class CheeseVacuumController final : public PaintingVacuumMover {
public:
    CheeseVacuumController() : PaintingVacuumMover(LagFollowSettings::CheeseVacuum()) {}
};

}  // namespace game::cheesypuff
