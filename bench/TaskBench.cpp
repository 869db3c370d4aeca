// The cost of one engine frame with many tasks waiting (half on a far-off WaitForSeconds, half on
// a WaitUntil that stays false), and the heap allocations a steady-state frame makes (target:
// none). Arg(0) is the same frame with no tasks, for the baseline.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/SteadyState.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Engine.h"

namespace {

struct Host : engine::Component {};

engine::Task WaitsLong() {
    co_await engine::WaitForSeconds(1e6f);
}

engine::Task WaitsForFlag(const bool& flag) {
    co_await engine::WaitUntil([&flag] { return flag; });
}

void BM_FrameWithWaitingTasks(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    const int perHost = 10;
    bool flag = false;
    for (int i = 0; i < count / perHost; ++i) {
        Host& host = engine::GameObject::Create("host").AddComponent<Host>();
        for (int k = 0; k < perHost; ++k)
            engine::StartTask(host, k % 2 == 0 ? WaitsLong() : WaitsForFlag(flag));
    }
    bench::MeasureSteadyFrames(state, engine);
    state.counters["tasks"] = count;
}
BENCHMARK(BM_FrameWithWaitingTasks)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
