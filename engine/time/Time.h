#pragma once
// Frame time of the running engine, as the static calls the game makes (`Time::DeltaTime()`).
//
// - Scaled time follows the time scale; unscaled time does not. At time scale 0 scaled time
//   stands still and no fixed step runs.
// - Inside a fixed step DeltaTime() is the fixed step length, as the familiar engine does.
// - RealtimeSinceStartup() is the clock's time at the start of the frame: wall time in the
//   window, virtual time in tests, so real-time waits stay deterministic under a virtual clock.

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;           // scaled seconds since start
    double unscaledTime = 0;   // unscaled seconds since start
    double fixedTime = 0;      // scaled time of the current (or last) fixed step
    float deltaTime = 0;       // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are clamped to 0
    static float TimeSinceStart();          // scaled ("time")
    static double TimeAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float FixedTime();
    static float RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static bool InFixedTimeStep();
};

}  // namespace engine
