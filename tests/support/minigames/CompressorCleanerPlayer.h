#pragma once
// Plays the compressor-cleaner mini-game as a player does: waits until the nozzle is handed over
// (after its demonstration blast), puts a finger down on the lower middle of the screen (which
// blows), then every frame looks at where the air stream meets the object and drags toward the
// nearest dust bunny still there, allowing for the nozzle's lag behind the finger; it holds still
// while the stream is on a bunny and lifts the finger when none is left.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::compressorcleaner {
class CompressorCleanerMiniGameManager;
}

namespace game::test {

class CompressorCleanerPlayer final : public MiniGamePlayer {
public:
    static constexpr float kMaxStepPixels = 14.0f;

    explicit CompressorCleanerPlayer(engine::Vector2 pressAt = {200.0f, 260.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Dust bunnies the player still sees (after the last frame it looked).
    int DirtLeft() const { return _dirtLeft; }

private:
    engine::Ref<compressorcleaner::CompressorCleanerMiniGameManager> _manager;
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    int _dirtLeft = -1;
    bool _pressed = false;
};

}  // namespace game::test
