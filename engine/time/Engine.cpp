/*
 * Turns one frame time into clock updates, fixed steps and the ordered phases of the world. The
 * engine registers itself as the single current one, which is how the static Time and Application
 * calls reach its state. Frame first writes TimeState and only then runs game code, so everything
 * in the frame reads the same clocks.
 */
#include "engine/time/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>


namespace engine {

namespace {
constexpr double kNsPerSecond = 1e9;
// Rounding absorbs float error: 0.02f is slightly below 0.02, yet gives exactly 20000000 ns.
std::int64_t ToNs(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * kNsPerSecond)); }
double ToSeconds(std::int64_t ns) { return static_cast<double>(ns) / kNsPerSecond; }
}  // namespace

Engine::Engine(Options options) : _options(options) {
    // Thrown before _current is touched, so a refused second engine leaves the running one
    // registered.
    if (_current) throw std::logic_error("only one engine may run at a time");
    _world = std::make_unique<World>();
    _current = this;
    _world->Random().SetSeed(options.seed);
}

Engine::~Engine() {
    _world.reset();  // objects' destroy hooks may still read the time
    _current = nullptr;
}

Engine& Engine::Current() {
    if (!_current) throw std::logic_error("no engine is running");
    return *_current;
}

void Engine::Frame(double unscaledSeconds) {
    const std::int64_t dtNs = ToNs(std::max(0.0, unscaledSeconds));
    // Read once per frame: a time scale set by a callback changes the scaled time from the next
    // frame on.
    const float scale = _time.timeScale;
    const std::int64_t scaledNs = ToNs(ToSeconds(dtNs) * scale);

    _time.frameCount++;
    _unscaledNs += dtNs;
    _scaledNs += scaledNs;
    _time.unscaledDeltaTime = static_cast<float>(ToSeconds(dtNs));
    _time.deltaTime = static_cast<float>(ToSeconds(scaledNs));
    _time.unscaledTime = ToSeconds(_unscaledNs);
    _time.time = ToSeconds(_scaledNs);

    _world->Dispatcher().RunPending();
    _world->RunPhase(FramePhase::Input);
    _world->RunStarts();

    // Fixed steps.
    const std::int64_t stepNs = ToNs(_time.fixedDeltaTime);
    // The remainder carries over. Two frames of 16666667 ns at scale 1 make 33333334: the first
    // runs no step, the second runs one and leaves 13333334.
    _accumulatorNs += scaledNs;
    int steps = 0;
    if (stepNs > 0) {
        while (_accumulatorNs >= stepNs && steps < _options.maxFixedStepsPerFrame) {
            _accumulatorNs -= stepNs;
            _fixedNs += stepNs;
            _time.fixedTime = ToSeconds(_fixedNs);
            _time.inFixedStep = true;
            _world->RunFixedUpdate();
            _world->RunPhase(FramePhase::PhysicsStep);
            _world->RunPhase(FramePhase::PhysicsCallbacks);
            _world->RunPhase(FramePhase::FixedTasks);
            _time.inFixedStep = false;
            ++steps;
        }
        // After the maximum number of steps, less than one whole step may stay. With the defaults
        // a 0.25 s frame runs 5 steps (0.1 s) and the remaining 0.15 s is cut to 19999999 ns.
        if (steps == _options.maxFixedStepsPerFrame) _accumulatorNs = std::min(_accumulatorNs, stepNs - 1);
    }
    _fixedStepsLastFrame = steps;

    _world->RunStarts();
    _world->RunUpdate();
    _world->RunPhase(FramePhase::Tasks);
    _world->RunPhase(FramePhase::Tweens);
    _world->RunPhase(FramePhase::Animation);
    _world->RunLateUpdate();
    _world->RunPhase(FramePhase::Render);
    _world->RunPhase(FramePhase::EndOfFrame);
    _world->FlushDestroys();
}

}  // namespace engine
