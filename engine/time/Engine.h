#pragma once
// The engine: one world and its time, advanced one frame at a time by Frame(dt).
//
// A frame runs, in this order:
//   1. the frame counter and the clocks advance (unscaled dt; scaled = dt * time scale);
//   2. work posted to the main thread since the last frame;
//   3. input (touches, pointer events)                                  FramePhase::Input
//   4. Start of components that became active and enabled;
//   5. fixed steps: the scaled time accumulates and each whole 0.02 s (Time::FixedDeltaTime)
//      runs FixedUpdate, the physics step, the trigger and collision hooks and the tasks waiting
//      for a fixed step; at most MaxFixedStepsPerFrame per frame (the surplus is dropped so a
//      slow frame cannot snowball), none while the time scale is 0;
//   6. Start of components created meanwhile, then Update;
//   7. tasks, tweens, animators and particles                            Tasks, Tweens, Animation
//   8. LateUpdate;
//   9. render                                                           FramePhase::Render
//  10. tasks waiting for the end of the frame                           FramePhase::EndOfFrame
//  11. deferred destroys, then a pending scene load.
// Time is counted in whole nanoseconds, so the number of fixed steps for given frame times is
// exact and a run is reproducible.

#include <cstdint>
#include <memory>

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

class Engine {
public:
    struct Options {
        std::uint64_t seed = 0x5eed;
        int maxFixedStepsPerFrame = 5;
    };

    Engine() : Engine(Options{}) {}
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();  // throws std::logic_error when there is none
    static Engine* TryCurrent() { return _current; }

    World& GetWorld() { return *_world; }
    TimeState& GetTime() { return _time; }
    const TimeState& GetTime() const { return _time; }

    // Advances one frame by `unscaledSeconds` (negative is treated as 0).
    void Frame(double unscaledSeconds);
    // The fixed steps the last frame ran.
    int FixedStepsLastFrame() const { return _fixedStepsLastFrame; }

    int targetFrameRate = -1;
    bool quitRequested = false;

private:
    static inline Engine* _current = nullptr;

    std::unique_ptr<World> _world;  // torn down first, while the engine is still current
    TimeState _time;
    Options _options;
    std::int64_t _accumulatorNs = 0;
    std::int64_t _unscaledNs = 0;
    std::int64_t _scaledNs = 0;
    std::int64_t _fixedNs = 0;
    int _fixedStepsLastFrame = 0;
};

}  // namespace engine
