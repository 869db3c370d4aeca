#pragma once
// The whole game in a test: an engine with a virtual clock, the player's preferences opened in a
// data directory, the services layer with its local backends (JSON lines files in that
// directory) and the main scene, whose GameManager has started the saved level when the
// constructor returns.
//
// A "process restart" is a second GameTestWorld on the same directory: create the directory
// with TempDataDirectory (it outlives the worlds) and pass it to each world in turn; only one
// world may exist at a time.
//
//     TempDataDirectory dir;
//     { GameTestWorld game(dir.Path()); game.TapTemplateTarget(); game.RunUntilLevelEndPopupShows(); }
//     { GameTestWorld again(dir.Path()); EXPECT_EQ(GameDataManager::CurrentLevel(), 1); }
//
// The Run... helpers step whole frames of 1/60 s and give up after a time limit of game time,
// returning whether the condition came true.
//
// Starting from the boot scene (services/boot/BootScene.h) instead, as the application does:
//
//     GameTestWorld game(dir.Path(), GameTestWorld::FromBootScene{.remoteConfigSource = url});
//     ASSERT_TRUE(game.RunUntilMainSceneLoaded());
//
// the constructor loads the boot scene and returns before its first frame; the main scene comes
// once the remote configuration's first fetch has ended. The services' "now" (SessionCounter) is
// then a test clock that follows the game's time, and SpendInBackground moves it on while the
// application is in the background.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/level/LevelManager.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSimulator.h"
#include "tests/support/TestWorld.h"

namespace game {
class GameManager;
class MiniGameManager;
}  // namespace game

namespace game::test {

// A temporary directory removed with the object.
class TempDataDirectory {
public:
    TempDataDirectory();
    ~TempDataDirectory();
    TempDataDirectory(const TempDataDirectory&) = delete;
    TempDataDirectory& operator=(const TempDataDirectory&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class GameTestWorld {
public:
    static constexpr double kFrame = engine::test::TestWorld::kFrame;

    // `beforeScene` runs after the preferences and the services are set up and before the main
    // scene is built (to seed stored values or the configuration).
    explicit GameTestWorld(const std::filesystem::path& dataDir,
                           const std::function<void()>& beforeScene = {});

    struct FromBootScene {
        // Runs after the preferences are opened and before the boot scene is built.
        std::function<void()> beforeBoot{};
        // The remote configuration's URL or file (none: every fetch fails at once).
        std::optional<std::string> remoteConfigSource{};
    };
    GameTestWorld(const std::filesystem::path& dataDir, const FromBootScene& boot);
    ~GameTestWorld();
    GameTestWorld(const GameTestWorld&) = delete;
    GameTestWorld& operator=(const GameTestWorld&) = delete;

    engine::Engine& GetEngine() { return _world.GetEngine(); }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    GameManager& Game() const;
    static const LevelManager::SessionData& Session();
    // The running mini-game; empty between a take-down and the next start.
    static engine::Ref<MiniGameManager> CurrentMiniGame();

    // The fingers of this world: gestures scheduled here reach the game through the input
    // system and the event system, as a player's would.
    engine::InputSimulator& Input() { return _input; }

    void Step(int frames = 1) { _world.Step(frames); }
    void StepSeconds(double seconds) { _world.StepSeconds(seconds); }
    // Steps until `condition` holds (checked before each frame); false after `maxSeconds`.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10.0);
    bool RunUntilLevelEndPopupShows(double maxSeconds = 10.0);
    // Until the level of unwrapped index `levelIndex` has started.
    bool RunUntilLevelStarted(int levelIndex, double maxSeconds = 10.0);

    // Until the main scene has been built and its GameManager is running.
    bool RunUntilMainSceneLoaded(double maxSeconds = 10.0);
    static bool MainSceneLoaded();
    // The application goes to the background for `seconds` of wall time (no frames run), then
    // comes back.
    void SpendInBackground(double seconds);

    // Taps the template mini-game's target where the player sees it (its screen point through
    // the mini-game camera), through the input system; returns false when there is none to tap.
    bool TapTemplateTarget();

    // The analytics events backend's records of `eventName` ({"event", "parameters", ...}).
    std::vector<nlohmann::ordered_json> AnalyticsEvents(const std::string& eventName) const;

private:
    std::filesystem::path _dataDir;
    engine::test::TestWorld _world;
    engine::InputSimulator _input;
    double _backgroundSeconds = 0;  // wall time spent in the background, for the services' clock
};

}  // namespace game::test
