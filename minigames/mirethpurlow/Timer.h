#pragma once
// A countdown: RemainingSeconds starts at the duration; Tick(dt) subtracts dt and, when the result
// is 0 or less, sets it to 0 and raises OnTimerEnd. Once at 0 it ticks no more, so OnTimerEnd is
// raised exactly once, also when one large step passes the end.

#include "engine/core/Event.h"

namespace game::mirethpurlow {

class Timer {
public:
    explicit Timer(float duration) : _remainingSeconds(duration) {}

    engine::Event<> OnTimerEnd;

    float RemainingSeconds() const { return _remainingSeconds; }

    void Tick(float deltaTime) {
        if (_remainingSeconds <= 0.0f) return;
        _remainingSeconds -= deltaTime;
        if (_remainingSeconds > 0.0f) return;
        _remainingSeconds = 0.0f;
        OnTimerEnd.Raise();
    }

private:
    float _remainingSeconds;
};

}  // namespace game::mirethpurlow
