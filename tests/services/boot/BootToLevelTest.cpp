// The whole game started as the application starts it: the boot scene, the remote
// configuration (from a file, or from a loopback service), the main scene, the first level; then
// a return from the background.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/game/GameManager.h"
#include "engine/core/World.h"
#include "remoteconfig/RCDefaultValues.h"
#include "remoteconfig/RCManager.h"
#include "remoteconfig/client/RemoteConfigService.h"
#include "services/root/SessionCounter.h"
#include "tests/remoteconfig/support/LoopbackConfigServer.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/TemplateStageLevels.h"

namespace game::test {
namespace {

// Builds the service's answer by joining text: ("cfg_1", 7, 20) gives configs with ConfigID
// "cfg_1", ShowRateUsAfterLevel 7 and InterstitialShowGap 20. The id is inserted without escaping,
// so it must not contain quotes or backslashes.
std::string ConfigDocument(const std::string& id, int rateUsAfter, int showGap) {
    return R"({"assignmentId": "a-1", "configs": {"ConfigID": ")" + id + R"(", "ShowRateUsAfterLevel": )" +
           std::to_string(rateUsAfter) + R"(, "InterstitialShowGap": )" + std::to_string(showGap) + "}}";
}

// Replaces the file's content. The temporary stream is closed at the end of the statement, so the
// document is complete on disk before the game can read it.
void WriteConfig(const std::filesystem::path& file, const std::string& id, int rateUsAfter, int showGap) {
    std::ofstream(file) << ConfigDocument(id, rateUsAfter, showGap);
}

class BootToLevelTest : public ::testing::Test {
protected:
    // Declared before config, whose initialiser needs the path. The directory also outlives each
    // game, since the games are local to the test bodies.
    TempDataDirectory dir;
    std::filesystem::path config = dir.Path() / "remote.json";
};

TEST_F(BootToLevelTest, FromTheBootSceneToTheFirstLevelRunningOnTheFetchedTuning) {
    // The document has to be in place before the game is constructed, because construction already
    // boots it and starts the fetch.
    WriteConfig(config, "cfg_1", 7, 20);
    GameTestWorld game(dir.Path(), GameTestWorld::FromBootScene{.beforeBoot = PlayFirstLevelsOnTheTemplateStage,
                                                                .remoteConfigSource = config.string()});
    EXPECT_FALSE(GameTestWorld::MainSceneLoaded()) << "the main scene waits for the first fetch";

    ASSERT_TRUE(game.RunUntilMainSceneLoaded(3.0));
    EXPECT_EQ(OrvikConfig::RCManager::UsingConfigId.Get(), "cfg_1")
        << "the fetch ended in time and was taken";
    // Read after the main scene has loaded: game keys and ad settings of the first fetch must both
    // be in force by then.
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 7) << "game keys of the first fetch";
    EXPECT_EQ(OrvikConfig::RCDefaultValues::InterstitialShowGap(), 20);
    EXPECT_EQ(Vantora::Qarvel::SessionCounter::SessionCount(), 1);

    ASSERT_TRUE(game.RunUntilLevelStarted(0));
    ASSERT_TRUE(game.TapTemplateTarget());
    ASSERT_TRUE(game.RunUntilLevelEndPopupShows());
    EXPECT_TRUE(game.RunUntilLevelStarted(1)) << "the level flow runs on";
}

TEST_F(BootToLevelTest, ANewSessionAfterAMinuteAwayFetchesAgainAndChangesOnlyTheAdSettings) {
    WriteConfig(config, "cfg_1", 7, 20);
    GameTestWorld game(dir.Path(), GameTestWorld::FromBootScene{.remoteConfigSource = config.string()});
    ASSERT_TRUE(game.RunUntilMainSceneLoaded(3.0));
    ASSERT_TRUE(game.RunUntilLevelStarted(0));
    // Kept to compare addresses later: a reloaded main scene would bring another GameManager.
    GameManager* main = &game.Game();
    const int requests = OrvikConfig::RemoteConfigService::RequestCount();

    WriteConfig(config, "cfg_2", 3, 45);  // the service now answers another configuration
    game.SpendInBackground(59.9);
    // Gives a wrongly started fetch a second to show up in the request count.
    game.StepSeconds(1.0);
    EXPECT_EQ(OrvikConfig::RemoteConfigService::RequestCount(), requests) << "59.9 s away: the same session";

    // The limit is inclusive: exactly 60 seconds away begins a new session, which in turn starts
    // one more fetch.
    game.SpendInBackground(60.0);
    EXPECT_EQ(Vantora::Qarvel::SessionCounter::SessionCount(), 2);
    ASSERT_TRUE(game.RunUntil([] { return OrvikConfig::RCDefaultValues::InterstitialShowGap() == 45; }, 2.0))
        << "the in-game fetch applied the ad settings";
    EXPECT_EQ(OrvikConfig::RemoteConfigService::RequestCount(), requests + 1);
    // The new document says 3, but game keys are taken from the first fetch only, so the tuning
    // does not shift under a running level. The ad gap did move from 20 to 45.
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 7) << "game keys stay as the first fetch set them";
    EXPECT_EQ(&game.Game(), main) << "the main scene is not reloaded";
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelIndex(), 0) << "the level plays on";
}

TEST_F(BootToLevelTest, AServiceThatNeverAnswersLetsTheMainSceneLoadAtTheDeadlineOnTheCachedTuning) {
    rc_test::LoopbackConfigServer server;  // outlives the game, so its hung request ends with it
    server.Hang();
    // Written before the game boots, so the cached values 9 and 25 are there to apply when no
    // answer comes.
    std::ofstream(dir.Path() / OrvikConfig::RemoteConfigService::CacheFileName)
        << ConfigDocument("cfg_cached", 9, 25);
    GameTestWorld game(dir.Path(), GameTestWorld::FromBootScene{.remoteConfigSource = server.Url()});

    ASSERT_TRUE(game.RunUntilMainSceneLoaded(5.0));
    const double loadedAt = game.GetEngine().GetTime().unscaledTime;
    // The lower bound shows that the main scene really waited for the service, the upper one that
    // it left at the deadline plus a few frames.
    EXPECT_GE(loadedAt, 2.0);
    EXPECT_LT(loadedAt, 2.1) << "the main scene loads at the 2-second deadline";
    // Retries follow failed requests; a hanging one has not failed, so the count stays at 1.
    EXPECT_EQ(server.RequestCount(), 1) << "a request without an answer is not retried";
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 9) << "the cached configuration was applied at start-up";
    EXPECT_EQ(OrvikConfig::RCDefaultValues::InterstitialShowGap(), 25);
    EXPECT_TRUE(game.RunUntilLevelStarted(0));
}

}  // namespace
}  // namespace game::test
