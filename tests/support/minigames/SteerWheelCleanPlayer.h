#pragma once
// Plays the steering-wheel mini-game as a player does: puts a finger on the cloth, then rubs it
// over the wheel row by row (rows a brush apart, across the wheel as it is seen on screen), over
// and over, until the wheel is clean; then lifts the finger.
//
// What it sees: the wheel's centre and rim on screen through the mini-game camera, the cloth's
// screen point, and whether the mini-game has started finishing (the clean wheel's payout is on
// its way). It moves the finger at most kPixelsPerFrame a frame.

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::steerwheelclean {
class SteeringWheelMinigameManager;
}

namespace game::test {

class SteerWheelCleanPlayer final : public MiniGamePlayer {
public:
    static constexpr float kPixelsPerFrame = 22.0f;
    static constexpr int kSettleFrames = 10;

    void BeforeFrame(engine::InputSimulator& fingers) override;

    int Passes() const { return _passes; }

private:
    engine::Ref<steerwheelclean::SteeringWheelMinigameManager> _manager;
    std::vector<engine::Vector2> _path;
    std::size_t _next = 0;
    engine::Vector2 _finger;
    int _framesSeen = 0;
    int _passes = 0;
    bool _pressed = false;
};

}  // namespace game::test
