#pragma once
// Where frame times come from. Tests and replays use a VirtualClock (the same step every frame,
// or whatever the test asks), the window a RealClock that measures wall time and paces the loop
// to the target frame rate.

#include <chrono>

namespace engine {

class VirtualClock {
public:
    explicit VirtualClock(double step = 1.0 / 60.0) : _step(step) {}
    double Tick() const { return _step; }
    void SetStep(double step) { _step = step; }

private:
    double _step;
};

class RealClock {
public:
    RealClock() : _last(std::chrono::steady_clock::now()) {}
    // Sleeps until the frame has lasted 1 / targetFps (when targetFps > 0), then returns the
    // seconds since the previous Tick, capped at maxStep so a stall does not jump the game.
    double Tick(int targetFps, double maxStep = 0.25);

private:
    std::chrono::steady_clock::time_point _last;
};

}  // namespace engine
