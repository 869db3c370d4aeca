#pragma once
// The world a test runs in: an engine with a virtual clock, no window, and a temporary data
// directory removed afterwards. Every test builds its own, so no state leaks between tests.

#include <filesystem>

#include "engine/core/World.h"
#include "engine/time/Engine.h"

namespace engine::test {

class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit TestWorld(Engine::Options options = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Engine& GetEngine() { return _engine; }
    World& GetWorld() { return _engine.GetWorld(); }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, double dt = kFrame);
    // Runs whole frames of `dt` until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds, double dt = kFrame);

private:
    std::filesystem::path _dataDir;
    Engine _engine;
};

}  // namespace engine::test
