#pragma once
// The soak timer on the liquid's trigger: it runs only while the shirt is in the liquid (Set(true)
// by the liquid, Set(false) when it leaves), so the soak time adds up over several dips.
//
// - Start: a Timer of _duration seconds (default 3) whose end is handled below.
// - Every frame while running: the timer ticks by the frame time.
// - End: the scene's _onTimerEnd callbacks run, TimerEnd is set, and 4 s later (a delayed call
//   bound to this object) the _onTimerLateEnd callbacks run and the running manager's FinishGame is
//   called: the late finish of a shirt left in the liquid.
// - DestroyTimer() destroys this component (at the end of the frame); holders reach it through a
//   Ref, which reads empty afterwards.
//
// Editor-set: _duration, AddOnTimerEnd, AddOnTimerLateEnd.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "minigames/mirethpurlow/Timer.h"

namespace game::mirethpurlow {

class TimerBehaviour final : public engine::Component {
public:
    static constexpr float kLateFinishSeconds = 4.0f;

    float _duration = 3.0f;
    bool TimerEnd = false;

    void AddOnTimerEnd(std::function<void()> callback) { _onTimerEnd.push_back(std::move(callback)); }
    void AddOnTimerLateEnd(std::function<void()> callback) { _onTimerLateEnd.push_back(std::move(callback)); }

    void Set(bool run) { _run = run; }
    bool IsRunning() const { return _run; }
    void DestroyTimer();
    // Seconds of soaking still needed (the duration before Start).
    float RemainingSeconds() const { return _timer ? _timer->RemainingSeconds() : _duration; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnEnd();

    std::vector<std::function<void()>> _onTimerEnd;
    std::vector<std::function<void()>> _onTimerLateEnd;
    std::unique_ptr<Timer> _timer;
    bool _run = false;
};

}  // namespace game::mirethpurlow
