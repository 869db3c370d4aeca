// The cost of the tween update with 1,000 running tweens (half transform moves, half value
// tweens with a callback), and the heap allocations a steady-state frame makes (target: none).
// Target: under 0.1 ms per frame for the 1,000 tweens.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/SteadyState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

// Endless yoyo tweens, so the set stays the same from frame to frame.
void StartTweens(int count, float& sink) {
    engine::GameObject& valueHost = engine::GameObject::Create("values");
    for (int i = 0; i < count; ++i) {
        const float seconds = 0.5f + 0.001f * static_cast<float>(i);
        if (i % 2 == 0) {
            engine::GameObject& go = engine::GameObject::Create("mover");
            engine::Tween::Move(go.transform(), {1.0f, 2.0f, 3.0f}, seconds)
                .SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            engine::Tween::Value(valueHost, 0.0f, 1.0f, seconds, [&sink](float v) { sink += v; })
                .SetEase(engine::Ease::InOutCubic)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

template <class Run>
void Measure(benchmark::State& state, engine::Engine& engine, Run run) {
    bench::MeasureSteadyState(state, engine, run);
    state.counters["tweens"] =
        static_cast<double>(engine.GetWorld().GetSystem<engine::TweenSystem>().ActiveCount());
}

// A whole engine frame in which only tweens run.
void BM_TweenFrame(benchmark::State& state) {
    engine::Engine engine;
    float sink = 0.0f;
    StartTweens(static_cast<int>(state.range(0)), sink);
    Measure(state, engine, [&] { engine.Frame(1.0 / 60); });
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The tween update alone (FramePhase::Tweens).
void BM_TweenUpdate(benchmark::State& state) {
    engine::Engine engine;
    float sink = 0.0f;
    StartTweens(static_cast<int>(state.range(0)), sink);
    engine::TweenSystem& tweens = engine.GetWorld().GetSystem<engine::TweenSystem>();
    Measure(state, engine, [&] { tweens.Update(); });
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
