// cleaning-game: opens the data directory and the log, creates the engine, opens the player's
// preferences for its world, loads the boot scene (services/boot/BootScene.h: the services
// root, the remote configuration, and the main scene once the first fetch has ended, whose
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
// - --remote-config SOURCE fetches the remote configuration from an http(s) URL or a file
//   (remoteconfig/client/RemoteConfigService.h); without it the setting "RemoteConfigSource"
//   decides, and with neither the game plays on the cached or built-in configuration.
// - --deep-link URL opens the game with that deep link (engine::DeepLink's launch link).
//
// Start-up failures (a bad option, a data directory that cannot be created or written, a replay
// script that cannot be read, a screenshot without a window) end with exit code 2
// (app::kUsageError) and their error on stderr; a bad option or data directory stops the run
// before anything else is printed, with one line. An exception that still reaches main is
// reported in one line and ends the run with exit code 1 rather than an abort.
//
// Background: the window's focus loss or minimising sends the application to the background
// and its focus gain or restoring brings it back; the services root hears each change once
// (Qarvel::OnApplicationPause), which counts a new session after 60 s away. SDL's events are
// watched (SDL_AddEventWatch) beside the window's own handling; the watch only records the
// state, which the main loop hands on after pumping the events.

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/RunOptions.h"
#include "engine/backend/gl/Window.h"
#include "engine/input/InputScriptReader.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/DeepLink.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "minigames/MiniGames.h"
#include "remoteconfig/client/RemoteConfigService.h"
#include "services/boot/BootScene.h"
#include "services/root/Qarvel.h"

namespace {

using app::kUsageError;
constexpr int kUnexpectedError = 1;

bool Done(const app::RunOptions& o, engine::Engine& engine) {
    const engine::TimeState& t = engine.GetTime();
    if (engine::Application::QuitRequested()) return true;
    if (o.frames && t.frameCount >= *o.frames) return true;
    return o.seconds && t.unscaledTime >= *o.seconds - 1e-9;
}

// Whether the window is in the background, as its events last said (written by the event watch).
std::atomic<bool> windowInBackground{false};

int WatchWindow(void*, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            windowInBackground = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            windowInBackground = false;
            break;
        default:
            break;
    }
    return 0;
}

// Tells the services root when the background state changed.
void ForwardBackground(bool& reported) {
    const bool now = windowInBackground;
    if (now == reported) return;
    reported = now;
    if (engine::Ref<Vantora::Qarvel::Qarvel> root = Vantora::Qarvel::Qarvel::Instance())
        root->OnApplicationPause(now);
}

void RunWindowed(const app::RunOptions& o, engine::Engine& engine, engine::gl::Window& window) {
    engine::RealClock clock;
    bool reportedBackground = false;
    SDL_AddEventWatch(WatchWindow, nullptr);
    while (true) {
        window.PumpEvents();
        ForwardBackground(reportedBackground);
        if (engine::Application::QuitRequested()) break;
        engine.Frame(clock.Tick(window.PacingFrameRate()));
        window.Present();
        if (Done(o, engine)) break;
    }
    SDL_DelEventWatch(WatchWindow, nullptr);
}

void RunHeadless(app::RunOptions o, engine::Engine& engine) {
    if (!o.frames && !o.seconds) o.frames = 120;
    engine::VirtualClock clock(1.0 / 60.0);
    while (!Done(o, engine)) engine.Frame(clock.Tick());
}

int Run(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::ParseRunOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->headless && options->screenshot) {
        engine::log::Error("--screenshot needs a window: a --headless run draws no pixels");
        return kUsageError;
    }

    std::string dataDirError;
    const std::optional<std::filesystem::path> dataDir =
        engine::DataDirectory::Resolve(options->dataDir, dataDirError);
    if (!dataDir) {
        engine::log::Error("{}", dataDirError);
        return kUsageError;
    }
    engine::log::OpenFile(*dataDir / engine::log::LogFileName);

    engine::Engine engine;
    engine::PlayerPrefs::Open(*dataDir);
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

    if (options->deepLink) engine::DeepLink::SetLaunchURL(*options->deepLink);
    if (options->remoteConfig) OrvikConfig::RemoteConfigService::SetFetchSource(*options->remoteConfig);
    game::minigames::RegisterMiniGames();
    Vantora::Qarvel::RegisterBootScene(engine.GetWorld());
    engine.GetWorld().LoadSceneNow(Vantora::Qarvel::kBootSceneName);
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
                      engine.GetTime().time, window ? "in a window" : "headless", dataDir->string());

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

// The exception's message on one line (a shader's compile log, say, spans several).
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        engine::log::Error("stopped by an unexpected error: {}", OneLine(e.what()));
    } catch (...) {
        engine::log::Error("stopped by an unexpected error of unknown kind");
    }
    engine::log::CloseFile();
    return kUnexpectedError;
}
