#pragma once
// Measures a steady-state loop: a few warm-up frames (Starts, first-call sweeps, tweens
// capturing their start values), then `run` once per benchmark iteration, reporting the heap
// allocations per iteration as a counter ("allocs_per_frame" unless named; target: 0).
// Returns the number of iterations run.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/AllocationCounter.h"
#include "engine/time/Engine.h"

namespace bench {

template <class Run>
std::int64_t MeasureSteadyState(benchmark::State& state, engine::Engine& engine, Run run,
                                const char* counter = "allocs_per_frame") {
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60);
    const std::uint64_t allocsBefore = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        run();
        ++frames;
    }
    state.counters[counter] = static_cast<double>(AllocationCount() - allocsBefore) / static_cast<double>(frames);
    return frames;
}

// The usual case: whole engine frames of 1/60 s.
inline void MeasureSteadyFrames(benchmark::State& state, engine::Engine& engine) {
    MeasureSteadyState(state, engine, [&] { engine.Frame(1.0 / 60); });
}

}  // namespace bench
