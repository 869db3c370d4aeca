// The cost of one engine frame with many updating components, and the heap allocations a
// steady-state frame makes (target: none).

#include <benchmark/benchmark.h>

#include "bench/SteadyState.h"
#include "engine/core/GameObject.h"
#include "engine/time/Engine.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

struct Idle : engine::Component {};  // no per-frame hooks: must cost nothing per frame

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    const int perObject = 10;
    for (int i = 0; i < count / perObject; ++i) {
        engine::GameObject& go = engine::GameObject::Create("spinner");
        for (int k = 0; k < perObject; ++k) go.AddComponent<Spinner>();
        go.AddComponent<Idle>();
    }
    bench::MeasureSteadyFrames(state, engine);
    state.counters["components"] = count;
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
