#pragma once
// Plays the keyboard-cleaning mini-game as a player does: puts a finger on the middle of the
// screen and rubs it right and back, then left and back, up and back, down and back, until the
// slime covers the keys (the stretchable slime is gone); then lifts the finger, presses again and
// holds it until the slime comes off.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::keyboardcleaning {
class KC_MinigameManager;
}

namespace game::test {

class KeyboardCleaningPlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    static constexpr int kStrokeFrames = 24;  // one way of a rub
    static constexpr float kStepPixels = 6.0f;

    explicit KeyboardCleaningPlayer(engine::Vector2 pressAt = {270.0f, 600.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Whether the slime has covered the keys and the player holds it to peel.
    bool Peeling() const { return _peeling; }

private:
    engine::Ref<keyboardcleaning::KC_MinigameManager> _manager;
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    int _framesSeen = 0;
    int _rubFrame = 0;
    bool _pressed = false;
    bool _peeling = false;
};

}  // namespace game::test
