#pragma once
// Plays the wheel of fortune level as a player does: once the free-spin wheel has grown in and
// its label reads spins left, it taps the spin button; when the golden wheel and its buttons have
// popped in, it taps the rewarded spin button (Choice::Watch) or "No thanks" (Choice::Decline),
// and then waits for the video, the spin and the level's end. A tap that found no video is tried
// again after kRetrySeconds, kVideoTries times in all; then it gives up and taps "No thanks".
// While an ad covers the screen it only waits.
//
// What it sees: the buttons and wheels on screen (active, at full size, turning or not), the
// label of the free spins and the ad cover; it taps the buttons' screen points through the
// mini-game camera.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::wheel {
class WheelOfFortuneManager;
}

namespace game::test {

class WheelOfFortunePlayer final : public MiniGamePlayer {
public:
    enum class Choice { Watch, Decline };
    static constexpr int kSettleFrames = 10;
    static constexpr double kRetrySeconds = 2.0;
    static constexpr int kVideoTries = 3;

    explicit WheelOfFortunePlayer(Choice choice = Choice::Watch) : _choice(choice) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    int SpinTaps() const { return _spinTaps; }
    int GoldenTaps() const { return _goldenTaps; }

private:
    engine::Ref<wheel::WheelOfFortuneManager> _manager;
    Choice _choice;
    int _framesSeen = 0;
    int _spinTaps = 0;
    int _goldenTaps = 0;
    double _lastTap = -1.0;
    bool _goldenSpun = false;
    bool _declined = false;
};

}  // namespace game::test
