// The built-in level order played from a fresh data directory, level after level, each by its
// kind's scripted player through the input and event systems, until every kind of the order has
// been played once. After each level the money banked, the stored level index and the
// "GD_LevelComplete" report agree; halfway the game is started again on the same directory and
// goes on at the next level with the same money.
//
// Around the levels the player does what a player does with what shows over the game: it
// declines the front offers and the rate-us prompt, closes the interstitial ads (a rewarded
// video it asked for, such as the wheel's golden spin, it watches to the end) and lifts its
// fingers between two levels. A level whose kind has no scripted player plays the template stage
// (its target tapped); the test names such levels.

#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/level/LevelManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/scene/LevelPool.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "services/ads/sdk/AdPlaceholder.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/MiniGamePlayer.h"
#include "tests/support/minigames/PlayerOfKind.h"
#include "tests/support/minigames/ShownOffer.h"
#include "ui/overlays/AndroidRateUs.h"

namespace game::test {
namespace {

// The kinds the built-in order plays.
std::set<MiniGameTypes> KindsOfTheOrder() {
    std::set<MiniGameTypes> kinds;
    for (LevelIDs id : GameConfig::LevelOrder())
        if (auto record = MakeLevelRecord(id)) kinds.insert(record->MiniGameType());
    return kinds;
}

// What shows over the game and asks for a tap, answered as a player does; true when it tapped.
bool AnswerWhatShows(GameTestWorld& game) {
    using Vantora::Qarvel::Production::AdPlaceholder;
    for (auto* ad : engine::World::Current().FindObjectsOfType<AdPlaceholder>())
        if (!ad->IsRewarded() && ad->closeButton && ad->closeButton->gameObject().ActiveInHierarchy()) {
            TapElement(game, ad->closeButton->transform());
            game.Step(3);
            return true;
        }
    for (auto* prompt : engine::World::Current().FindObjectsOfType<AndroidRateUs>())
        if (engine::Transform* noThanks = prompt->transform().Find("Body/NoThanksButton");
            noThanks && prompt->gameObject().ActiveInHierarchy()) {
            TapElement(game, *noThanks);
            game.StepSeconds(1.5);
            return true;
        }
    const engine::Ref<MiniGameManager> running = GameTestWorld::CurrentMiniGame();
    if (running && ShownOffer(*running) && engine::Time::TimeScale() == 0.0f) {
        EXPECT_TRUE(DeclineShownOffer(game, *running)) << "the front offer does not go";
        return true;
    }
    return false;
}

// Plays the running level to the level-end popup: its kind's player, or a tap on the template
// stage's target. False when it does not end within two minutes of game time.
bool PlayLevel(GameTestWorld& game, MiniGamePlayer* player) {
    bool tappedTemplate = false;
    const double end = game.GetEngine().GetTime().unscaledTime + 120.0;
    while (game.GetEngine().GetTime().unscaledTime < end) {
        if (LevelEndShows()) return true;
        if (AnswerWhatShows(game)) continue;
        if (player) {
            player->BeforeFrame(game.Input());
        } else if (!tappedTemplate) {
            tappedTemplate = game.TapTemplateTarget();
        }
        game.Step();
    }
    return LevelEndShows();
}

struct Progress {
    int level = 0;  // levels completed
    int money = 0;
};

// Waits, answering what shows, until the level of index `level` has started and nothing of the
// level before shows any more.
void ExpectLevelStarted(GameTestWorld& game, int level) {
    const auto started = [level] {
        const auto& session = LevelManager::Session();
        const engine::Ref<MiniGameManager> running = GameTestWorld::CurrentMiniGame();
        return session && session->CurrentLevelIndex() == level && running && !running->IsFinished() &&
               !LevelEndShows();
    };
    const double end = game.GetEngine().GetTime().unscaledTime + 30.0;
    while (!started() && game.GetEngine().GetTime().unscaledTime < end)
        if (!AnswerWhatShows(game)) game.Step();
    ASSERT_TRUE(started()) << "level " << level + 1 << " does not start";
}

TEST(PlayThrough, TheBuiltInOrderPlaysEveryKindWithItsMoneyAndLevelStoredAsItGoes) {
    engine::log::SetLevel(engine::log::Level::Warning);
    TempDataDirectory dir;
    auto game = std::make_unique<GameTestWorld>(dir.Path());
    const std::set<MiniGameTypes> kinds = KindsOfTheOrder();
    const int orderLength = static_cast<int>(GameConfig::LevelOrder().size());
    std::set<MiniGameTypes> played;
    std::vector<std::string> templateLevels;
    Progress progress;
    bool restarted = false;

    while (played != kinds && progress.level < orderLength) {
        const int level = progress.level;
        ASSERT_NO_FATAL_FAILURE(ExpectLevelStarted(*game, level));
        const LevelIDs id = GameTestWorld::Session().CurrentLevelID();
        const MiniGameTypes kind = GameTestWorld::CurrentMiniGame()->GameType();
        SCOPED_TRACE("level " + std::to_string(level + 1) + " (" + std::string(ToString(id)) + ", " +
                     std::string(ToString(kind)) + ")");
        std::unique_ptr<MiniGamePlayer> player = PlayerOfKind(kind);
        if (!player) templateLevels.push_back(std::string(ToString(id)));

        int paid = 0;
        const engine::Subscription payments = MiniGameSystemManager::MiniGameScored.Subscribe(
            [&paid](int amount, FeedbackType) { paid += amount; });
        ASSERT_TRUE(PlayLevel(*game, player.get())) << "the level does not end";
        game->Input().ReleaseAll();  // the player's hand leaves the screen
        played.insert(kind);

        // The popup shows once the level is banked: what the level paid, the money, the stored
        // level and the report agree.
        EXPECT_GE(paid, 0);
        progress = {level + 1, progress.money + paid};
        EXPECT_EQ(GameDataManager::Score(), progress.money);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GameData::SCOREKEY), progress.money);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GameData::LEVELKEY), progress.level);
        std::vector<nlohmann::ordered_json> reports;  // the levels' own, not the offers' closes
        for (auto& report : game->AnalyticsEvents("GD_LevelComplete"))
            if (report["parameters"]["ScreenName"] == "Game") reports.push_back(report);
        ASSERT_EQ(reports.size(), static_cast<std::size_t>(progress.level));
        EXPECT_EQ(reports.back()["parameters"]["LevelNumber"], progress.level);
        EXPECT_EQ(reports.back()["parameters"]["LevelTag"], ToString(id));

        // Halfway through, the game starts again on the same directory.
        if (!restarted && played.size() * 2 >= kinds.size()) {
            restarted = true;
            game.reset();
            game = std::make_unique<GameTestWorld>(dir.Path());
            EXPECT_EQ(GameDataManager::CurrentLevel(), progress.level);
            EXPECT_EQ(GameDataManager::Score(), progress.money);
            ASSERT_NO_FATAL_FAILURE(ExpectLevelStarted(*game, progress.level));
            EXPECT_EQ(GameTestWorld::Session().CurrentLevelIndex(), progress.level) << "resumes at the next level";
        }
    }
    EXPECT_EQ(played, kinds) << "the order ran out before every kind was played";
    EXPECT_TRUE(restarted);
    std::cout << "played " << progress.level << " levels of " << played.size() << " kinds, " << progress.money
              << " money banked";
    if (!templateLevels.empty()) {
        std::cout << "; on the template stage:";
        for (const std::string& id : templateLevels) std::cout << " " << id;
    }
    std::cout << "\n";
}

}  // namespace
}  // namespace game::test
