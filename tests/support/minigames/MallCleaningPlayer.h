#pragma once
// Plays the mall-cleaning mini-game: sweeps the floor machine over the mall floor in rows
// (FloorSweepPlayer.h) until the machine reports the floor clean.

#include "tests/support/minigames/FloorSweepPlayer.h"

namespace game::test {

class MallCleaningPlayer final : public FloorSweepPlayer {
public:
    MallCleaningPlayer();

protected:
    MiniGameManager* RunningGame() const override;
    engine::Transform* Tool() const override;
    bool FloorIsClean() const override;
};

}  // namespace game::test
