#pragma once
// Plays the toilet-cleaning mini-game through the input simulator. While the cleaner bottle's
// input shows, it holds a finger down low on the screen and circles it in a slow figure (inside
// the d-pad's radius, so the centre stays) that sweeps the bottle, and its squirt, over the bowl.
// Once the brush's input shows, it lifts that finger, puts one down on the left and slides it
// steadily to the right, which turns the brush round and round the bowl; near the right edge it
// lifts and starts again on the left (the d-pad resumes the turn where it was), until the brush
// is done.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::toiletcleaning {
class ToiletCleaningMiniGameManager;
}

namespace game::test {

class ToiletCleaningPlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    // The bottle's figure, as a share of the hose d-pad's radius, and its speed.
    static constexpr float kSweepRatio = 0.8f;
    static constexpr float kSweepRadiansPerFrame = 0.045f;
    // The brush finger's slide per frame, in pixels.
    static constexpr float kSlidePixels = 5.0f;

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // How many times the brush finger was put down.
    int BrushPresses() const { return _brushPresses; }

private:
    enum class Stage { Waiting, Bottle, Brush, Done };

    engine::Ref<toiletcleaning::ToiletCleaningMiniGameManager> _manager;
    Stage _stage = Stage::Waiting;
    engine::Vector2 _finger;
    engine::Vector2 _centre;
    float _phase = 0.0f;
    int _framesSeen = 0;
    int _brushPresses = 0;
    bool _pressed = false;
};

}  // namespace game::test
