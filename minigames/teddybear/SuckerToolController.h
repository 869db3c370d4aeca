#pragma once
// The sucker of the teddy-bear mini-game: a painting lag-follow tool (PaintingVacuumMover,
// SuckerTool settings: k 5, 0.05 units per pixel, a smoothing time from a fixed 0.01 s step so it
// is the same at every frame rate, drag-speed haptics at intensity 0.6) whose painting tool
// cleans the toy. It is handed the mini-game's relay input at OnInitialize (the level is made at
// run time, after the input), and subscribes then.

#include "minigames/shared/mover/LagFollowSettings.h"
#include "minigames/shared/mover/PaintingVacuumMover.h"

namespace game::teddybear {

class SuckerToolController final : public PaintingVacuumMover {
public:
    SuckerToolController() : PaintingVacuumMover(LagFollowSettings::SuckerTool()) {}
};

}  // namespace game::teddybear
