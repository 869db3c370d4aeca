#pragma once
// Plays the phone-cleaning mini-game through the input simulator: while a stage's stick steers it
// holds a finger down in the lower part of the screen and slides it, at most kMaxStepPixels a
// frame, to where the d-pad's ratio brings the stick over the dirt piece nearest to it (the box
// mapping inverted); the piece jumps onto the stick as the stick passes, and the finger moves on
// to the next. While no stick steers (entering, leaving, between the stages) the finger is lifted.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game {
class MiniGameManager;
}

namespace game::test {

class PhoneCleaningPlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    static constexpr float kMaxStepPixels = 6.0f;

    explicit PhoneCleaningPlayer(engine::Vector2 pressAt = {270.0f, 220.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Pieces the player steered toward.
    int Targets() const { return _targets; }

private:
    engine::Ref<MiniGameManager> _manager;
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    const void* _target = nullptr;
    int _framesSeen = 0;
    bool _pressed = false;
    int _targets = 0;
};

}  // namespace game::test
