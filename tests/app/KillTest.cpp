// The game's executable killed (SIGKILL) at random moments while it plays a recorded input
// script: the next start must find every level the killed run completed and all the money it
// banked.
//
// The script is recorded first, in the game test world started from the boot scene as the
// executable starts, by the kinds' scripted players playing the first levels of the built-in
// order; a headless replay of it in the executable plays the same frames, so the uncut run
// completes the same levels with the same money. Then each run replays it on a fresh data
// directory and is killed after a random delay within the uncut run's wall time. What was
// completed comes from the run's log (one line per level once it is stored, flushed at once) and
// its analytics file ("GD_LevelComplete" lines, likewise); what is stored is read from the preferences after the kill and again after a
// short next start of the game on the same directory.
//
// The kill delays are random: the seed is printed, and CG_KILL_TEST_SEED=<seed> repeats a run.

#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/core/World.h"
#include "engine/input/InputScriptWriter.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/sdk/LocalAnalyticsSdks.h"
#include "services/consent/sdk/ConsentDialog.h"
#include "services/root/JsonLinesFile.h"
#include "tests/app/GameProcess.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/MiniGamePlayer.h"
#include "tests/support/minigames/PlayerOfKind.h"

namespace {

namespace fs = std::filesystem;
using app::test::RunGame;
using game::test::GameTestWorld;
using game::test::TempDataDirectory;

constexpr int kLevelsPlayed = 3;
// The kill runs share this much wall time (at least kMinRuns are made, at most kMaxRuns).
constexpr double kKillBudgetSeconds = 25.0;
constexpr int kMinRuns = 10;
constexpr int kMaxRuns = 60;

struct Recording {
    fs::path script;
    std::int64_t frames = 0;
    // moneyAfter[k]: the money banked once k levels are completed.
    std::vector<int> moneyAfter;
};

// A fresh install asks for consent over the first level: the player taps "Decline".
void DeclineConsent(GameTestWorld& game) {
    using Vantora::Qarvel::Production::ConsentDialog;
    ConsentDialog* dialog = nullptr;
    ASSERT_TRUE(game.RunUntil([&dialog] {
        dialog = engine::World::Current().FindObjectOfType<ConsentDialog>();
        return dialog && dialog->IsShown();
    })) << "no consent dialog shows";
    const auto corners = engine::RectTransform::Require(dialog->declineButton->gameObject()).WorldCorners();
    game.Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    engine::Ref<ConsentDialog> shown(dialog);
    ASSERT_TRUE(game.RunUntil([&shown] { return !shown || !shown->IsShown(); })) << "the dialog stays";
}

// Plays the first kLevelsPlayed levels from a fresh start and records the touches into `script`.
Recording RecordPlay(const fs::path& script) {
    Recording recording;
    recording.script = script;
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), GameTestWorld::FromBootScene{});
    engine::InputScriptWriter writer(engine::InputSystem::Current(), script);
    EXPECT_TRUE(game.RunUntilMainSceneLoaded());
    DeclineConsent(game);
    recording.moneyAfter.push_back(game::GameDataManager::Score());
    for (int level = 0; level < kLevelsPlayed; ++level) {
        EXPECT_TRUE(game.RunUntilLevelStarted(level)) << "level " << level + 1 << " did not start";
        EXPECT_TRUE(game.RunUntil([] { return !game::test::LevelEndShows(); })) << "the level-end popup stays";
        const auto kind = GameTestWorld::CurrentMiniGame()->GameType();
        auto player = game::test::PlayerOfKind(kind);
        if (!player) {
            ADD_FAILURE() << "no scripted player for level " << level + 1;
            return recording;
        }
        EXPECT_TRUE(game::test::PlayUntilLevelEnd(game, *player)) << "level " << level + 1 << " did not end";
        recording.moneyAfter.push_back(game::GameDataManager::Score());
    }
    EXPECT_TRUE(game.RunUntilLevelStarted(kLevelsPlayed));
    game.Step(30);
    recording.frames = engine::Time::FrameCount();
    writer.Close();
    return recording;
}

struct Stored {
    int level = 0;
    int money = 0;
};

Stored ReadStored(const fs::path& dataDir) {
    auto prefs = engine::Preferences::Open(dataDir / "preferences.db");
    return {prefs->GetInt(game::GameData::LEVELKEY), prefs->GetInt(game::GameData::SCOREKEY)};
}

// The "GD_LevelComplete" events the run wrote to its analytics file.
int ReportedLevels(const fs::path& dataDir) {
    int reported = 0;
    for (const auto& line : Vantora::Qarvel::ReadJsonLines(dataDir / Vantora::Qarvel::Production::EventsFileName))
        if (line.value("type", "") == "event" && line.value("event", "") == "GD_LevelComplete") ++reported;
    return reported;
}

// The levels the run's log says were completed and stored.
int LoggedLevels(const fs::path& dataDir) {
    std::ifstream log(dataDir / engine::log::LogFileName);
    int logged = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find("completed and stored") != std::string::npos) ++logged;
    return logged;
}

std::vector<std::string> ReplayArgs(const Recording& recording, const fs::path& dataDir) {
    return {"--headless", "--frames", std::to_string(recording.frames), "--data-dir", dataDir.string(),
            "--replay",   recording.script.string()};
}

unsigned Seed() {
    if (const char* given = std::getenv("CG_KILL_TEST_SEED")) return static_cast<unsigned>(std::stoul(given));
    return std::random_device{}();
}

TEST(GameKillTest, AKilledRunNeverLosesACompletedLevelOrBankedMoney) {
    engine::log::SetLevel(engine::log::Level::Warning);
    TempDataDirectory work;
    const Recording recording = RecordPlay(work.Path() / "play.jsonl");
    ASSERT_FALSE(testing::Test::HasFailure()) << "the play could not be recorded";
    ASSERT_EQ(recording.moneyAfter.size(), static_cast<std::size_t>(kLevelsPlayed + 1));

    // The uncut replay completes the recorded levels with the recorded money.
    const fs::path uncut = work.Path() / "uncut";
    fs::create_directories(uncut);
    const auto started = std::chrono::steady_clock::now();
    const auto ending = RunGame(ReplayArgs(recording, uncut), uncut);
    const double uncutSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(ending.exited && ending.status == 0) << ending.err;
    ASSERT_EQ(ReportedLevels(uncut), kLevelsPlayed) << "the replay does not play as recorded";
    ASSERT_EQ(LoggedLevels(uncut), kLevelsPlayed);
    const Stored full = ReadStored(uncut);
    ASSERT_EQ(full.level, kLevelsPlayed);
    ASSERT_EQ(full.money, recording.moneyAfter.back());

    const unsigned seed = Seed();
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> delay(0.0, uncutSeconds);
    const int runs = std::clamp(static_cast<int>(kKillBudgetSeconds / (uncutSeconds * 0.5 + 0.3)), kMinRuns, kMaxRuns);
    std::cout << "kill test: seed " << seed << ", " << runs << " runs, the uncut run takes " << uncutSeconds
              << " s\n";
    std::vector<int> completedAtKill(kLevelsPlayed + 1, 0);

    for (int run = 0; run < runs; ++run) {
        const fs::path dir = work.Path() / ("run-" + std::to_string(run));
        fs::create_directories(dir);
        const double killAfter = delay(random);
        const pid_t child = app::test::StartGame(ReplayArgs(recording, dir), dir);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::duration<double>(killAfter));
        ::kill(child, SIGKILL);
        app::test::WaitForGame(child, dir);

        const int reported = ReportedLevels(dir);
        const int completed = LoggedLevels(dir);
        const Stored atKill = ReadStored(dir);
        const auto next = RunGame({"--headless", "--frames", "10", "--data-dir", dir.string()}, dir);
        EXPECT_TRUE(next.exited && next.status == 0) << next.err;
        const Stored afterNextStart = ReadStored(dir);
        std::cout << "run " << run << ": killed after " << killAfter << " s; " << completed
                  << " levels completed (" << reported << " reported); stored level " << atKill.level << ", money " << atKill.money
                  << "; after the next start level " << afterNextStart.level << ", money "
                  << afterNextStart.money << "\n";
        ++completedAtKill[static_cast<std::size_t>(std::min(completed, kLevelsPlayed))];

        SCOPED_TRACE("run " + std::to_string(run) + " (seed " + std::to_string(seed) + ")");
        // Nothing the killed run stored goes away at the next start.
        EXPECT_GE(afterNextStart.level, atKill.level);
        EXPECT_GE(afterNextStart.money, atKill.money);
        // Every completed level is stored, with the money banked up to it.
        ASSERT_GE(atKill.level, 0);
        ASSERT_LE(atKill.level, kLevelsPlayed);
        EXPECT_GE(atKill.level, completed);
        // The analytics report a level complete when its mini-game finishes; it is stored when the
        // finished mini-game has been taken down half a second later, so a kill in between finds
        // the report one level ahead, never more.
        EXPECT_GE(atKill.level, reported - 1);
        EXPECT_EQ(atKill.money, recording.moneyAfter[static_cast<std::size_t>(atKill.level)]);
    }
    std::cout << "kill test: runs killed after 0/1/2/3 completed levels:";
    for (int count : completedAtKill) std::cout << " " << count;
    std::cout << "\n";
}

}  // namespace
