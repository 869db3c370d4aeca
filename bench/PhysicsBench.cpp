// Physics costs: one fixed step of a busy scene (200 awake dynamic bodies and 50 triggers on a
// walled floor; target under 0.5 ms) and of its worst case (every body pushed every step), and
// one raycast in a scene of 500 colliders (target under 2 µs). Each also reports heap
// allocations per iteration.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/SteadyState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;

constexpr double kFixedStep = 0.02;  // a frame of this length runs exactly one fixed step

// Pushes its body along a slowly turning direction.
struct Pusher : Component {
    Rigidbody* body = nullptr;
    float phase = 0;
    void FixedUpdate() override {
        const float t = Time::FixedTime() + phase;
        body->AddForce(Vector3(std::cos(t), 0, std::sin(t)) * 4.0f);
    }
};

// Keeps its body awake: the bodies of a scene that was just disturbed (they would otherwise fall
// asleep after two seconds at rest and cost almost nothing).
struct KeepAwake : Component {
    Rigidbody* body = nullptr;
    void FixedUpdate() override { body->WakeUp(); }
};

// The blower: a kinematic trigger sweeping across the floor that pushes every body it touches.
struct Blower : Component, ITriggerHandler {
    Rigidbody* body = nullptr;
    void FixedUpdate() override {
        const float t = Time::FixedTime();
        body->MovePosition(Vector3(8.0f * std::sin(0.5f * t), 0.4f, 6.0f * std::sin(0.31f * t)));
    }
    void OnTriggerStay(Collider& other) override {
        if (Rigidbody* dust = other.AttachedRigidbody()) dust->AddForce(Vector3(0, 0, 15));
    }
};

struct TriggerCounter : Component, ITriggerHandler {
    int events = 0;
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
};

GameObject& StaticBox(Vector3 position, Vector3 size, bool trigger = false) {
    GameObject& go = GameObject::Create("static");
    go.transform().SetPosition(position);
    auto& box = go.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return go;
}

enum class Motion { BlowerSweep, AllPushed };

// A walled 22 x 22 floor, 49 static triggers on it (bins, zones) plus the blower's, and 200
// dust bodies (boxes and spheres, half each) in contact with the floor and each other.
void FixedStepBench(benchmark::State& state, Motion motion) {
    Engine engine;
    StaticBox(Vector3(0, -0.5f, 0), Vector3(22, 1, 22));
    for (int side = 0; side < 4; ++side) {
        const float s = side % 2 ? 1.0f : -1.0f;
        const Vector3 position = side < 2 ? Vector3(11 * s, 1, 0) : Vector3(0, 1, 11 * s);
        StaticBox(position, side < 2 ? Vector3(1, 2, 22) : Vector3(22, 2, 1));
    }
    std::vector<TriggerCounter*> counters;
    for (int i = 0; i < 49; ++i) {
        GameObject& zone = StaticBox(Vector3(-9.0f + 2.0f * (i % 10), 0.25f, -8.0f + 4.0f * (i / 10)),
                                     Vector3(1, 0.5f, 1), true);
        counters.push_back(&zone.AddComponent<TriggerCounter>());
    }
    GameObject& blower = GameObject::Create("blower");
    auto& blowerShape = blower.AddComponent<SphereCollider>();
    blowerShape.SetRadius(1.5f);
    blowerShape.SetIsTrigger(true);
    auto& blowerBody = blower.AddComponent<Rigidbody>();
    blowerBody.SetIsKinematic(true);
    blower.AddComponent<Blower>().body = &blowerBody;

    for (int i = 0; i < 200; ++i) {
        GameObject& dust = GameObject::Create("dust");
        dust.transform().SetPosition(
            Vector3(-9.5f + 1.0f * (i % 20), 0.3f + 0.5f * (i / 100), -4.5f + 1.0f * ((i / 20) % 10)));
        if (i % 2)
            dust.AddComponent<SphereCollider>().SetRadius(0.2f);
        else
            dust.AddComponent<BoxCollider>().SetSize(Vector3(0.4f, 0.4f, 0.4f));
        auto& body = dust.AddComponent<Rigidbody>();
        body.SetDrag(0.5f);
        if (motion == Motion::AllPushed) {
            auto& pusher = dust.AddComponent<Pusher>();
            pusher.body = &body;
            pusher.phase = 0.37f * static_cast<float>(i);
        } else {
            dust.AddComponent<KeepAwake>().body = &body;
        }
    }
    for (int i = 0; i < 150; ++i) engine.Frame(kFixedStep);  // settle into contact and motion

    const std::int64_t frames =
        bench::MeasureSteadyState(state, engine, [&] { engine.Frame(kFixedStep); }, "allocs_per_step");
    int triggerEvents = 0;
    for (const TriggerCounter* c : counters) triggerEvents += c->events;
    state.counters["zone_events_per_step"] =
        static_cast<double>(triggerEvents) / static_cast<double>(frames + 153);
    state.counters["fixed_steps_per_frame"] = engine.FixedStepsLastFrame();
}

// The game's busy case (a blower sweeping through awake dust): the target, under 0.5 ms.
void BM_FixedStep200BodiesAnd50Triggers(benchmark::State& state) {
    FixedStepBench(state, Motion::BlowerSweep);
}
BENCHMARK(BM_FixedStep200BodiesAnd50Triggers)->Unit(benchmark::kMicrosecond);

// The worst case: every body pushed every step, so all 200 slide and collide all the time.
void BM_FixedStep200PushedBodiesAnd50Triggers(benchmark::State& state) {
    FixedStepBench(state, Motion::AllPushed);
}
BENCHMARK(BM_FixedStep200PushedBodiesAnd50Triggers)->Unit(benchmark::kMicrosecond);

void BM_RaycastIn500Colliders(benchmark::State& state) {
    Engine engine;
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> x(-20, 20), y(0, 10), unit(-1, 1), size(0.3f, 2.0f);
    for (int i = 0; i < 500; ++i) {
        GameObject& go = GameObject::Create("collider");
        go.transform().SetPosition(Vector3(x(random), y(random), x(random)));
        go.transform().SetRotation(Quaternion::Euler(unit(random) * 180, unit(random) * 180, 0));
        switch (i % 3) {
            case 0:
                go.AddComponent<BoxCollider>().SetSize(Vector3(size(random), size(random), size(random)));
                break;
            case 1:
                go.AddComponent<SphereCollider>().SetRadius(size(random) * 0.5f);
                break;
            default:
                go.AddComponent<CapsuleCollider>().SetRadius(size(random) * 0.3f);
                break;
        }
    }
    engine.Frame(kFixedStep);
    std::vector<Ray> rays;
    for (int i = 0; i < 256; ++i)
        rays.emplace_back(Vector3(x(random), y(random), x(random)),
                          Vector3(unit(random), unit(random) * 0.3f, unit(random)));

    std::size_t next = 0, hits = 0, casts = 0;
    const std::uint64_t allocsBefore = bench::AllocationCount();
    for (auto _ : state) {
        RaycastHit hit;
        const bool found = Physics::Raycast(rays[next], hit, 50.0f);
        benchmark::DoNotOptimize(found);
        hits += found ? 1 : 0;
        ++casts;
        next = (next + 1) % rays.size();
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(casts);
    state.counters["allocs_per_ray"] =
        static_cast<double>(bench::AllocationCount() - allocsBefore) / static_cast<double>(casts);
}
BENCHMARK(BM_RaycastIn500Colliders)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
