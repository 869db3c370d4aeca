#pragma once
// Plays the pool-cleaning mini-game as a player does: puts a finger down on the net, then every
// frame looks at where the net and the nearest floating item are on screen and drags the finger
// so that the net closes part of the gap, until no item floats; then lifts the finger.
//
// What it sees: the net and the items through the mini-game camera; it reads the finger's point
// back on the plane the net's step projects onto, so the net moves by the drag it makes. It moves
// the finger at most kMaxStep world units a frame and waits a few frames before touching.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::poolcleaning {
class PoolCleaningMinigameManager;
}

namespace game::test {

class PoolCleaningPlayer final : public MiniGamePlayer {
public:
    static constexpr float kMaxStep = 0.16f;
    static constexpr int kSettleFrames = 10;

    void BeforeFrame(engine::InputSimulator& fingers) override;

    int ItemsLeft() const { return _itemsLeft; }

private:
    engine::Ref<poolcleaning::PoolCleaningMinigameManager> _manager;
    engine::Vector2 _finger;
    int _framesSeen = 0;
    int _itemsLeft = -1;
    bool _pressed = false;
};

}  // namespace game::test
