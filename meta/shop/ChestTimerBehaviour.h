#pragma once
// The countdown label under a shop chest: it shows the time left as "mm:ss" from 05:00 and starts
// again at 05:00 when it runs out; nothing else depends on it. It counts unscaled seconds, since
// the shop runs while the game is frozen.
//
// The time left is 300 s minus the unscaled time since the count began: a value tween from 0 to
// 300 over 300 s (linear, ignoring the time scale) sets it at each update, and the tween's end
// restarts the count. The label reads whole minutes and whole seconds, two digits each, and is
// written only while it is shown in the scene.
//
// Initialize() shows the label and starts counting from 05:00; ResetTimer() starts over;
// StopCounting() stops (the tween cancelled without completion) and hides the label.
//
// Scene data: the label.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenWrapper.h"
#include "engine/ui/Text.h"

namespace game {

class ChestTimerBehaviour : public engine::Component {
public:
    static constexpr float kTimer = 300.0f;

    void Initialize();
    void ResetTimer();
    void StopCounting();

    float TimeLeft() const { return _timeLeft; }
    bool CountingDown() const { return _countingDown; }
    // "mm:ss" of `seconds` left (whole minutes, whole seconds of the rest).
    static std::string Format(float seconds);

    void SetText(engine::Ref<engine::Text> text) { _text = std::move(text); }

private:
    void CountDown();
    void Display();

    engine::Ref<engine::Text> _text;
    float _timeLeft = kTimer;
    bool _countingDown = false;
    engine::TweenWrapper _chestTimeTween;
};

}  // namespace game
