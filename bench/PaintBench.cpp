// The painting kit on a 1024 x 1024 paintable (a 10 x 10 plane with a dirt texture):
// - a stroke of 100 stamps of radius 24 texels with a change counter and a colour counter
//   attached (target: under 1 ms for the whole stroke), per blend mode, and the same stroke with
//   no counter attached (the difference is what the incremental counting costs); the texture and
//   the counters are reset outside the timed region before each stroke, so every stroke paints
//   dirt;
// - the full recount of both counters over the same texture, which a scan-based kit would pay
//   instead of the incremental updates, each time it reads a count;
// - the set-up of one paintable (texture copy and texel map) and the bytes it holds, map
//   included (target: under 24 MB).

#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/Stroke.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextureFactory.h"
#include "engine/time/Engine.h"

namespace {

using namespace engine;

constexpr int kSide = 1024;
constexpr float kPlaneSize = 10.0f;
constexpr float kTexel = kPlaneSize / kSide;
const Color32 kClean{235, 235, 230, 255};

struct Scene {
    Engine engine;
    std::shared_ptr<Texture2D> dirt;
    std::shared_ptr<Texture2D> clean;
    Paintable* paintable = nullptr;
    ChangeCounter* change = nullptr;
    ColorCounter* colour = nullptr;

    Scene() {
        TextureFactory::DirtSettings settings;
        settings.base = Color(kClean);
        settings.seed = 7;
        dirt = TextureFactory::Dirt(kSide, kSide, settings);
        clean = std::make_shared<Texture2D>(kSide, kSide, kClean);
        paintable = &MakePaintable();
        paintable->SetReference(clean);
        GameObject& counters = GameObject::Create("counters");
        change = &counters.AddComponent<ChangeCounter>();
        change->SetPaintable(paintable);
        colour = &counters.AddComponent<ColorCounter>();
        colour->SetColors({kClean, Color32{255, 0, 255, 255}});
        colour->SetPaintable(paintable);
    }

    Paintable& MakePaintable() {
        GameObject& go = GameObject::Create("floor");
        go.AddComponent<MeshFilter>().SetSharedMesh(Primitives::Plane({kPlaneSize, kPlaneSize}, 10, 10));
        auto material = std::make_shared<Material>(ShaderKind::Lit, "floor");
        material->SetMainTexture(dirt);
        go.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        Paintable& p = go.AddComponent<Paintable>();
        p.Prepare();
        return p;
    }

    void Reset() {
        const auto source = dirt->Pixels();
        std::copy(source.begin(), source.end(), paintable->PaintTexture()->MutablePixels().begin());
        if (change->Target()) change->Recount();
        if (colour->Target()) colour->Recount();
    }
};

// 100 stamps spaced a quarter radius apart, diagonally across the middle of the plane.
std::vector<Vector3> StrokeCentres(float radius) {
    std::vector<Vector3> centres;
    const Vector3 from{-2.0f, 0, -1.0f};
    const Vector3 direction = Vector3(1, 0, 0.5f).Normalized();
    const Vector3 to = from + direction * (99 * 0.25f * radius);
    centres.push_back(from);
    StrokeStamps(from, to, 0.25f * radius, centres);
    return centres;
}

void BM_Stroke100Stamps(benchmark::State& state) {
    Scene scene;
    if (state.range(1) == 0) {
        scene.change->SetPaintable(nullptr);
        scene.colour->SetPaintable(nullptr);
    }
    const float radius = 24 * kTexel;
    Brush brush{radius, 1.0f, {255, 0, 255, 255}, 1.0f, BlendMode::Replace};
    if (state.range(0) == 1) brush = Brush{radius, 0.4f, {255, 0, 255, 160}, 0.8f, BlendMode::AlphaBlend};
    if (state.range(0) == 2) brush = Brush{radius, 0.4f, {}, 1.0f, BlendMode::Restore};
    const std::vector<Vector3> centres = StrokeCentres(radius);
    if (centres.size() != 100) state.SkipWithError("the stroke must have 100 stamps");

    std::size_t written = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Reset();
        const std::uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        written = scene.paintable->Paint(centres, brush);
        benchmark::DoNotOptimize(scene.change->Count());
        benchmark::DoNotOptimize(scene.colour->SolidCount(0));
        state.PauseTiming();
        allocations += bench::AllocationCount() - before;
        state.ResumeTiming();
    }
    state.counters["stamps"] = static_cast<double>(centres.size());
    state.counters["texel_writes"] = static_cast<double>(written);
    state.counters["allocs_per_stroke"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["change_count"] = scene.change->Count();
}
// mode: 0 replace (hard), 1 alpha blend (soft), 2 restore (soft); counters: attached or not.
BENCHMARK(BM_Stroke100Stamps)
    ->ArgNames({"mode", "counters"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

void BM_FullRecountBothCounters(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.change->Recount();
        scene.colour->Recount();
        benchmark::DoNotOptimize(scene.change->Count());
        benchmark::DoNotOptimize(scene.colour->SolidCount(0));
    }
    state.counters["texels"] = static_cast<double>(kSide) * kSide;
}
BENCHMARK(BM_FullRecountBothCounters)->Unit(benchmark::kMicrosecond);

void BM_PaintableSetUpAndMemory(benchmark::State& state) {
    Scene scene;
    std::size_t bytes = 0, mapBytes = 0, entries = 0;
    for (auto _ : state) {
        Paintable& p = scene.MakePaintable();  // a new mesh each time: the map is built afresh
        bytes = p.MemoryBytes();
        mapBytes = p.Map()->MemoryBytes();
        entries = p.Map()->EntryCount();
        state.PauseTiming();
        Object::DestroyImmediate(p.gameObject());
        state.ResumeTiming();
    }
    state.counters["paintable_bytes"] = static_cast<double>(bytes);
    state.counters["map_bytes"] = static_cast<double>(mapBytes);
    state.counters["map_entries"] = static_cast<double>(entries);
    state.counters["with_own_reference_bytes"] =
        static_cast<double>(bytes + scene.clean->Pixels().size_bytes());
}
BENCHMARK(BM_PaintableSetUpAndMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
