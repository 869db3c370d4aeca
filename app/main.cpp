// cleaning-game: opens the data directory and the log, creates the engine, opens the player's
// preferences for its world, sets up the services layer, loads the main scene (whose
// GameManager starts the saved level as it wakes) and runs the engine's main loop.
//
// - With a display (SDL's video starts) it runs in a window: the real clock, paced to
//   Application::TargetFrameRate() (the display's refresh while that is -1), until the window
//   is closed, or for --frames N / --seconds S.
// - With --headless, or when there is no display, the null backend draws nothing and a virtual
//   60 fps clock drives --frames N / --seconds S (120 frames by default).
// - --screenshot FILE writes the last frame as PNG; it needs a window, so a headless run that
//   asks for one fails at once (exit code 2) instead of writing an empty file.
// - --replay FILE feeds a recorded input script (engine/input/InputScript.h) to the input
//   system at its frames; a headless run of it reproduces the recorded play exactly.
//
// Start-up order: the services root (Qarvel, its container surviving scene loads) is created
// before the main scene, as the boot scene will do once it exists; its start step (analytics)
// runs in the first frame, and the events the first level sends before that are held for it.

#include <memory>
#include <string>

#include "app/RunOptions.h"
#include "core/scene/MainScene.h"
#include "engine/backend/gl/Window.h"
#include "engine/input/InputScriptReader.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "services/root/Qarvel.h"

namespace {

constexpr int kUsageError = 2;

bool Done(const app::RunOptions& o, engine::Engine& engine) {
    const engine::TimeState& t = engine.GetTime();
    if (engine::Application::QuitRequested()) return true;
    if (o.frames && t.frameCount >= *o.frames) return true;
    return o.seconds && t.unscaledTime >= *o.seconds - 1e-9;
}

void RunWindowed(const app::RunOptions& o, engine::Engine& engine, engine::gl::Window& window) {
    engine::RealClock clock;
    while (true) {
        window.PumpEvents();
        if (engine::Application::QuitRequested()) break;
        engine.Frame(clock.Tick(window.PacingFrameRate()));
        window.Present();
        if (Done(o, engine)) break;
    }
}

void RunHeadless(app::RunOptions o, engine::Engine& engine) {
    if (!o.frames && !o.seconds) o.frames = 120;
    engine::VirtualClock clock(1.0 / 60.0);
    while (!Done(o, engine)) engine.Frame(clock.Tick());
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ParseRunOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->headless && options->screenshot) {
        engine::log::Error("--screenshot needs a window: a --headless run draws no pixels");
        return kUsageError;
    }

    const auto dataDir = engine::DataDirectory::Resolve(options->dataDir);
    engine::log::OpenFile(dataDir / engine::log::LogFileName);

    engine::Engine engine;
    engine::PlayerPrefs::Open(dataDir);
    std::unique_ptr<engine::gl::Window> window;
    if (!options->headless) {
        std::string error;
        engine::gl::WindowOptions windowOptions;
        windowOptions.title = "cleaning-game";
        window = engine::gl::Window::Open(windowOptions, error);
        if (!window) engine::log::Info("running headless: {}", error);
    }
    if (!window && options->screenshot) {
        engine::log::Error(
            "--screenshot needs a window, and there is no display: a headless run draws no pixels");
        engine::log::CloseFile();
        return kUsageError;
    }

    Vantora::Qarvel::Qarvel::CreateServicesRoot();
    game::RegisterMainScene(engine.GetWorld());
    engine.GetWorld().LoadSceneNow(game::kMainSceneName);
    if (options->replay) {
        engine::InputScriptReader script;
        if (!script.Load(*options->replay)) {
            engine::log::Error("--replay: cannot read the input script {}", options->replay->string());
            engine::log::CloseFile();
            return kUsageError;
        }
        script.FeedTo(engine::InputSystem::Current());
    }
    if (window)
        RunWindowed(*options, engine, *window);
    else
        RunHeadless(*options, engine);
    engine::log::Info("ran {} frames ({:.2f} s of game time) {}; data in {}", engine.GetTime().frameCount,
                      engine.GetTime().time, window ? "in a window" : "headless", dataDir.string());

    int result = 0;
    if (options->screenshot) {
        std::string error;
        if (window->SaveScreenshot(*options->screenshot, error)) {
            engine::log::Info("wrote the last frame to {}", options->screenshot->string());
        } else {
            engine::log::Error("screenshot: {}", error);
            result = 1;
        }
    }
    engine::log::CloseFile();
    return result;
}
