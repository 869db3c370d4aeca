#pragma once
// The scripted player of the shirt-soak mini-game: it puts a finger down in the middle of the
// screen, slides it down so the shirt sinks into the liquid, keeps it there until the soak timer
// has run out, then slides it up so the shirt rises out and the level ends. With `liftOut` false it
// leaves the shirt in the liquid and lets the late finish end the level. Every gesture goes
// through the input simulator.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::mirethpurlow {
class MirethPurlowMinigameManager;
}

namespace game::test {

class MirethPurlowPlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    static constexpr int kSlideFrames = 20;

    explicit MirethPurlowPlayer(bool liftOut = true) : _liftOut(liftOut) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    bool Dipped() const { return _dipped; }
    bool Lifted() const { return _lifted; }

private:
    engine::Ref<mirethpurlow::MirethPurlowMinigameManager> _manager;
    bool _liftOut;
    int _framesSeen = 0;
    bool _dipped = false;
    bool _lifted = false;
};

}  // namespace game::test
