#pragma once
// Plays the vase-cleaning mini-game through the input simulator: it puts a finger down left of the
// counter's middle (clear of the interface) and holds it a little below the d-pad's centre, wiggling it sideways so every frame is a
// drag, which walks the brush down its path row by row. When the brush stops moving on screen (the
// path's end) it holds the finger above the centre instead and walks it back, and so on until the
// vase is clean; then it lifts the finger.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game {
class MiniGameManager;
}

namespace game::test {

class VaseCleanPlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    // The finger's offset from the d-pad's centre, as a share of its radius.
    static constexpr float kPushRatio = 0.15f;
    // Frames without the brush moving that mean it reached an end of its path.
    static constexpr int kStillFrames = 12;

    explicit VaseCleanPlayer(engine::Vector2 pressAt = {270.0f, 200.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Ends of the path the brush reached.
    int Turns() const { return _turns; }

private:
    engine::Ref<MiniGameManager> _manager;
    engine::Vector2 _pressAt;
    engine::Vector3 _lastBrush;
    int _framesSeen = 0;
    int _still = 0;
    int _turns = 0;
    float _direction = -1.0f;  // down the screen: forward along the path
    bool _pressed = false;
    bool _wiggle = false;
};

}  // namespace game::test
