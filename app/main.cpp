// cleaning-game: opens the data directory, the log and the saved preferences, then runs the
// engine's main loop. There is no window and no game scene yet, so it runs headless on a
// virtual 60 fps clock for the requested frames (120 by default) and says so.

#include <memory>

#include "app/RunOptions.h"
#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ParseRunOptions(argc, argv, exitCode);
    if (!options) return exitCode;

    const auto dataDir = engine::DataDirectory::Resolve(options->dataDir);
    engine::log::OpenFile(dataDir / engine::log::LogFileName);
    auto prefs = engine::Preferences::Open(dataDir / "preferences.db");

    engine::Engine engine;
    engine::VirtualClock clock(1.0 / 60.0);
    const long frames = options->frames.value_or(
        options->seconds ? static_cast<long>(*options->seconds * 60.0 + 0.5) : 120L);

    engine::log::Info("no game scene yet: running the empty main loop headless for {} frames", frames);
    for (long i = 0; i < frames && !engine::Application::QuitRequested(); ++i) engine.Frame(clock.Tick());
    engine::log::Info("ran {} frames ({:.2f} s of game time); data in {}", engine.GetTime().frameCount,
                      engine.GetTime().time, dataDir.string());
    engine::log::CloseFile();
    return 0;
}
