#pragma once
// Plays the sink mini-game as a player does: once a dish stands under the faucet, holds a finger
// down (the water runs) and drags it slowly up and to the right (away from the screen's
// bottom-left corner, so the dish turns one way), which turns the dish under the water; the
// finger stays down while the clean dish flies to the rack and the next comes. Near the screen's
// edge it lifts the finger and puts it down again at the lower left.
//
// What it sees: whether a dish stands enabled under the faucet, and whether the level is over.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::washingdishes {
class WashingDishesMinigameManager;
}

namespace game::test {

class WashingDishesPlayer final : public MiniGamePlayer {
public:
    void BeforeFrame(engine::InputSimulator& fingers) override;

    int Strokes() const { return _strokes; }

private:
    engine::Ref<washingdishes::WashingDishesMinigameManager> _manager;
    engine::Vector2 _finger;
    bool _pressed = false;
    int _strokes = 0;
};

}  // namespace game::test
