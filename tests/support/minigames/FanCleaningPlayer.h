#pragma once
// The scripted player of the fan mini-game: it holds one finger down in the middle of the screen
// (over the room, clear of the heads-up panel) for as long as smell clouds are still in the room,
// and lifts it once the game has finished. A press that does not turn the fan (one made before
// the input surface listens) is lifted and made again.
//
// What it looks at: the running fan manager, whether the fan turns and whether the game has
// finished. Every gesture goes
// through the input simulator.

#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::test {

class FanCleaningPlayer final : public MiniGamePlayer {
public:
    void BeforeFrame(engine::InputSimulator& fingers) override;

    int Holds() const { return _holds; }

private:
    static constexpr int kPatienceFrames = 10;

    bool _holding = false;
    int _heldFrames = 0;
    int _holds = 0;
};

}  // namespace game::test
