#pragma once
// Plays the mop-up mini-game: sweeps the mop over the muddy floor in rows (FloorSweepPlayer.h)
// until the floor counts as clean.

#include "tests/support/minigames/FloorSweepPlayer.h"

namespace game::test {

class MopUpPlayer final : public FloorSweepPlayer {
public:
    MopUpPlayer();

protected:
    MiniGameManager* RunningGame() const override;
    engine::Transform* Tool() const override;
    bool FloorIsClean() const override;
};

}  // namespace game::test
