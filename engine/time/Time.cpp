/*
 * Gives static access to the TimeState of the current engine, which Engine::Frame refreshes at the
 * start of each frame; without an engine every call throws std::logic_error. Times are kept as
 * double and narrowed to float on return, so the AsDouble calls keep precision in long runs.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/Engine.h"

namespace engine {

float Time::DeltaTime() {
    const TimeState& t = Engine::Current().GetTime();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return Engine::Current().GetTime().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Engine::Current().GetTime().fixedDeltaTime; }
// The lower bound is 100000 ns, which keeps the step above zero; Engine::Frame runs no fixed steps
// for a step of 0.
void Time::SetFixedDeltaTime(float seconds) { Engine::Current().GetTime().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::TimeScale() { return Engine::Current().GetTime().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Current().GetTime().timeScale = std::max(scale, 0.0f); }
// Inside a fixed step this is the step's own time, which can trail the frame's: 0.02 while time is
// already 0.0333.
float Time::TimeSinceStart() {
    const TimeState& t = Engine::Current().GetTime();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
// Stays the frame's scaled time inside a fixed step too.
double Time::TimeAsDouble() { return Engine::Current().GetTime().time; }
float Time::UnscaledTime() { return static_cast<float>(Engine::Current().GetTime().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return Engine::Current().GetTime().unscaledTime; }
float Time::FixedTime() { return static_cast<float>(Engine::Current().GetTime().fixedTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Engine::Current().GetTime().unscaledTime); }
std::int64_t Time::FrameCount() { return Engine::Current().GetTime().frameCount; }
bool Time::InFixedTimeStep() { return Engine::Current().GetTime().inFixedStep; }

}  // namespace engine
