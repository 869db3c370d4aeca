#pragma once
// The scripted player of the sink mini-game: it waits for the plunger to settle in the sink, then
// rubs one finger back and forth over the middle of the screen (left of the tool strip), stroke
// after stroke, until the sink is clear.
//
// What it looks at: the running sink manager, whether its plunger has started pumping and whether
// the sink is clear. Every gesture goes through the input simulator.

#include <cstdint>

#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::test {

class PumpTheSinkPlayer final : public MiniGamePlayer {
public:
    void BeforeFrame(engine::InputSimulator& fingers) override;

    int Rubs() const { return _rubs; }

private:
    std::int64_t _busyUntil = 0;
    int _rubs = 0;
};

}  // namespace game::test
