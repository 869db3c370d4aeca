// Headless start-up from nothing to the first level running: the engine, the player's
// preferences opened on an empty data directory (a fresh install), the services root, the main
// scene's build (with the mini-games' templates) and GameManager's wake, which starts the first
// mini-game. Target: under 100 ms.
// The median of the repetitions is the figure to read (BM_StartUp_median); the data directory's
// creation and removal and the engine's teardown are not timed.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "core/minigame/MiniGameSystemManager.h"
#include "core/scene/MainScene.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Engine.h"
#include "minigames/MiniGames.h"
#include "services/root/Qarvel.h"

namespace {

std::filesystem::path FreshDataDirectory() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("cg-startup-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_StartUp(benchmark::State& state) {
    engine::log::SetLevel(engine::log::Level::Warning);
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = FreshDataDirectory();
        std::optional<engine::Engine> engine;
        state.ResumeTiming();

        engine.emplace();
        engine::PlayerPrefs::Open(dir);
        Vantora::Qarvel::Qarvel::CreateServicesRoot();
        game::minigames::RegisterMiniGames();
        game::BuildMainScene();
        benchmark::DoNotOptimize(game::MiniGameSystemManager::CurrentMiniGameManager.Get());

        state.PauseTiming();
        if (!game::MiniGameSystemManager::CurrentMiniGameManager) state.SkipWithError("no level started");
        engine.reset();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
