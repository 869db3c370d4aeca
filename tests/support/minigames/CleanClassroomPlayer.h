#pragma once
// Plays the classroom mini-game as a player does: once the eraser has come in (it is enabled),
// puts a finger down and rubs, steering the eraser row by row over its box by where it sees the
// eraser, over and over, until the scribbles are gone; then lifts the finger.
//
// What it sees: the eraser's position, its box and plane, and whether it still takes the finger.
// Each frame it drags at most kMaxStepPixels; near the screen's edge it lifts the finger and puts
// it down again in the middle.

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::cleanclassroom {
class EraseDeskMinigameManager;
}

namespace game::test {

class CleanClassroomPlayer final : public MiniGamePlayer {
public:
    static constexpr float kMaxStepPixels = 24.0f;

    void BeforeFrame(engine::InputSimulator& fingers) override;

private:
    engine::Ref<cleanclassroom::EraseDeskMinigameManager> _manager;
    std::vector<engine::Vector2> _sweep;  // (x, y or z) points
    std::size_t _next = 0;
    engine::Vector2 _finger;
    bool _pressed = false;
};

}  // namespace game::test
