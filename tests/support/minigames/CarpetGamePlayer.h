#pragma once
// Plays the carpet-beating mini-game as a player does: whenever the beater has struck and is free
// again, taps the next dust spot (the spots in turn, row by row) where it sees it on screen, until
// the carpet leaves.

#include "engine/core/Ref.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::carpetgame {
class CarpetGame_MinigameManager;
}

namespace game::test {

class CarpetGamePlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;

    void BeforeFrame(engine::InputSimulator& fingers) override;

    int Taps() const { return _taps; }

private:
    engine::Ref<carpetgame::CarpetGame_MinigameManager> _manager;
    int _framesSeen = 0;
    int _taps = 0;
};

}  // namespace game::test
