/*
 * Builds a game around one data directory, either straight into the main scene or through the boot
 * scene, then drives it frame by frame for a test. Both constructors register the mini-games and
 * open the preferences before a scene is built, so seeded values are in place when the game reads
 * them. The waiting helpers go through RunUntil, while the lookups read the current World and
 * static managers and so answer for whichever world is current.
 */
#include "tests/support/game/GameTestWorld.h"

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <stdexcept>

#include "core/game/GameManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/minigame/template/TemplateFinishTarget.h"
#include "core/scene/MainScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "minigames/MiniGames.h"
#include "remoteconfig/client/RemoteConfigService.h"
#include "services/analytics/sdk/LocalAnalyticsSdks.h"
#include "services/boot/BootScene.h"
#include "services/root/JsonLinesFile.h"
#include "services/root/Qarvel.h"
#include "services/root/SessionCounter.h"
#include "ui/manager/PopupTypes.h"
#include "ui/manager/UIManager.h"

namespace game::test {

TempDataDirectory::TempDataDirectory() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once and the counter separates directories
    // within one. A process id can come round again, so a leftover directory of that name is
    // removed first.
    _path = std::filesystem::temp_directory_path() /
            ("cg-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempDataDirectory::~TempDataDirectory() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing, which in a destructor would
    // end the program.
    std::filesystem::remove_all(_path, ec);
}

GameTestWorld::GameTestWorld(const std::filesystem::path& dataDir, const std::function<void()>& beforeScene)
    : _dataDir(dataDir) {
    minigames::RegisterMiniGames();
    engine::PlayerPrefs::Open(_dataDir);
    Vantora::Qarvel::Qarvel::CreateServicesRoot({.useOfflineServices = false});
    // Seeding has to come after Open, which picks the directory the values belong to, and before
    // the scene whose GameManager starts the saved level.
    if (beforeScene) beforeScene();
    BuildMainScene();
}

GameTestWorld::GameTestWorld(const std::filesystem::path& dataDir, const FromBootScene& boot)
    : _dataDir(dataDir) {
    minigames::RegisterMiniGames();
    engine::PlayerPrefs::Open(_dataDir);
    // The services' wall clock: a fixed day, then the game's time plus the time spent away.
    Vantora::Qarvel::SessionCounter::SetClock([this] {
        // Frames supply the first part and SpendInBackground the second: 30 s of frames and 3600 s
        // away read as 01:00:30 UTC on the fixed day.
        const double seconds = GetEngine().GetTime().unscaledTime + _backgroundSeconds;
        return Vantora::Qarvel::SessionCounter::TimePoint(
                   std::chrono::sys_days(std::chrono::year(2026) / 6 / 1)) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(
                   std::chrono::duration<double>(seconds));
    });
    if (boot.remoteConfigSource) OrvikConfig::RemoteConfigService::SetFetchSource(*boot.remoteConfigSource);
    if (boot.beforeBoot) boot.beforeBoot();
    engine::World& world = engine::World::Current();
    Vantora::Qarvel::RegisterBootScene(world, {.useOfflineServices = false});
    world.LoadSceneNow(Vantora::Qarvel::kBootSceneName);
}

GameTestWorld::~GameTestWorld() = default;

bool GameTestWorld::MainSceneLoaded() {
    return engine::World::Current().FindObjectOfType<GameManager>() != nullptr;
}

bool GameTestWorld::RunUntilMainSceneLoaded(double maxSeconds) {
    return RunUntil([] { return MainSceneLoaded(); }, maxSeconds);
}

void GameTestWorld::SpendInBackground(double seconds) {
    engine::Ref<Vantora::Qarvel::Qarvel> root = Vantora::Qarvel::Qarvel::Instance();
    if (!root) throw std::logic_error("GameTestWorld: no services root to send to the background");
    root->OnApplicationPause(true);
    // The clock jumps between the two calls, so the pause is handled at the old time and the
    // resume at the new one.
    _backgroundSeconds += seconds;
    root->OnApplicationPause(false);
}

GameManager& GameTestWorld::Game() const {
    auto* game = engine::World::Current().FindObjectOfType<GameManager>();
    if (!game) throw std::logic_error("GameTestWorld: the main scene has no GameManager");
    return *game;
}

const LevelManager::SessionData& GameTestWorld::Session() {
    const auto& session = LevelManager::Session();
    if (!session) throw std::logic_error("GameTestWorld: no level session");
    return *session;
}

engine::Ref<MiniGameManager> GameTestWorld::CurrentMiniGame() {
    return MiniGameSystemManager::CurrentMiniGameManager;
}

bool GameTestWorld::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double end = GetEngine().GetTime().unscaledTime + maxSeconds;
    // The condition is tested before the deadline, so one that already holds costs no frame and
    // one that comes true on the last frame still counts; a limit of 0 tests it once.
    while (!condition()) {
        if (GetEngine().GetTime().unscaledTime >= end) return false;
        Step();
    }
    return true;
}

bool GameTestWorld::RunUntilLevelEndPopupShows(double maxSeconds) {
    return RunUntil([] { return UIManager::ActivePopupType() == PopupTypes::LevelEndPopup; }, maxSeconds);
}

bool GameTestWorld::RunUntilLevelStarted(int levelIndex, double maxSeconds) {
    return RunUntil(
        [levelIndex] {
            const auto& session = LevelManager::Session();
            const engine::Ref<MiniGameManager> running = CurrentMiniGame();
            // A matching index alone is not enough: the mini-game is empty between a take-down and
            // the next start, and a finished one may still be present.
            return session && session->CurrentLevelIndex() == levelIndex && running && !running->IsFinished();
        },
        maxSeconds);
}

bool GameTestWorld::TapTemplateTarget() {
    const engine::Ref<MiniGameManager> running = CurrentMiniGame();
    if (!running) return false;
    auto* target = running->gameObject().GetComponentInChildren<TemplateFinishTarget>();
    const engine::Ref<engine::Camera> camera = running->MiniGameCamera();
    if (!target || !camera) return false;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().Position());
    // Tap only schedules the gesture, so the target can react once the caller steps further
    // frames.
    _input.Tap({screen.x, screen.y});
    return true;
}

std::vector<nlohmann::ordered_json> GameTestWorld::AnalyticsEvents(const std::string& eventName) const {
    std::vector<nlohmann::ordered_json> found;
    for (auto& line :
         Vantora::Qarvel::ReadJsonLines(_dataDir / Vantora::Qarvel::Production::EventsFileName)) {
        // A record without `type` reads as an empty string and is passed over rather than
        // throwing.
        if (line.value("type", "") == "event" && line.value("event", "") == eventName) found.push_back(line);
    }
    return found;
}

}  // namespace game::test
