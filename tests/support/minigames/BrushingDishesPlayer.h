#pragma once
// Plays the dish-brushing mini-game as a player does: once the dish has slid in (the brush takes
// the finger), puts a finger down in the lower part of the screen and scrubs, steering the brush
// row by row over the dish by where it sees the brush, over and over, until the dish is clean;
// then lifts the finger.
//
// What it sees: the brush's position and the box it moves in, and whether the brush still takes
// the finger. Each frame it drags at most kMaxStepPixels toward the next point of its sweep.

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::brushingdishes {
class BrushingDishesMinigameManager;
}

namespace game::test {

class BrushingDishesPlayer final : public MiniGamePlayer {
public:
    static constexpr float kMaxStepPixels = 24.0f;

    void BeforeFrame(engine::InputSimulator& fingers) override;

    int Passes() const { return _passes; }

private:
    engine::Ref<brushingdishes::BrushingDishesMinigameManager> _manager;
    std::vector<engine::Vector3> _sweep;
    std::size_t _next = 0;
    engine::Vector2 _finger;
    bool _pressed = false;
    int _passes = 0;
};

}  // namespace game::test
