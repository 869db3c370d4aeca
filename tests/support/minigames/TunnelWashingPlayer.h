#pragma once
// The scripted player of the car-wash tunnel: it puts a finger down and keeps it down while the car
// rides through; each frame it looks at the car's outline under the brush (the top of its hull or
// cabin there, or nothing) and slides the finger so that the d-pad brings the brush down onto it
// (the reference-height mapping inverted), at most kMaxStepPixels per frame.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::tunnelwashing {
class TunnelWashingMinigameManager;
}

namespace game::test {

class TunnelWashingPlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    static constexpr float kMaxStepPixels = 10.0f;

    void BeforeFrame(engine::InputSimulator& fingers) override;

    int FramesOnCar() const { return _framesOnCar; }

private:
    engine::Ref<tunnelwashing::TunnelWashingMinigameManager> _manager;
    engine::Vector2 _finger;
    int _framesSeen = 0;
    bool _pressed = false;
    int _framesOnCar = 0;
};

}  // namespace game::test
