// The remote-configuration manager against a real HTTP service on loopback: the start-up apply,
// the fetch with its retries and deadline, the cache across runs, the attributes sent, and the
// in-game fetches of later sessions.
#include "remoteconfig/RCManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "remoteconfig/RCDefaultValues.h"
#include "tests/remoteconfig/support/LoopbackConfigServer.h"
#include "tests/remoteconfig/support/RemoteConfigFixture.h"

namespace {

using engine::log::Level;
using game::GameConfig;
using OrvikConfig::RCClientSetup;
using OrvikConfig::RCDefaultValues;
using OrvikConfig::RCManager;
using OrvikConfig::RemoteConfigService;

// Drives the manager through whole start-ups and compares what reaches the server, the
// preferences, the game configuration, the ad layer and analytics. A GameRun stands for one
// launch: it opens the preferences in a directory, subscribes to completions, creates the manager,
// and then steps the world by hand until something happens. The fixture supplies the directory and
// the server, so two runs in one test share stored state and behave like successive launches. A
// test sets the server's mode before it starts a fetch, because the mode decides how a request is
// answered.
const std::string kConfig1 =
    R"({"assignmentId":"a-1","configs":{"ConfigID":"cfg-1","KeyUsingGames":"\"E\"","InterstitialShowGap":25}})";
// Differs from kConfig1 in every value, so one assertion shows which document is in use: "E" or
// "L", gap 25 or 40. The list value keeps its own quotes inside the JSON string, since the parser
// expects quoted items.
const std::string kConfig2 =
    R"({"assignmentId":"a-2","configs":{"ConfigID":"cfg-2","KeyUsingGames":"\"L\"","InterstitialShowGap":40}})";

// One run of the game's start-up: a world on `dataDir`, the services and the manager.
class GameRun {
public:
    // The members, including the services, are built before this body runs, so the preferences are
    // opened on top of a ready world. Subscribing before the manager exists means no completion
    // can be missed.
    explicit GameRun(const std::filesystem::path& dataDir) {
        engine::PlayerPrefs::Open(dataDir);
        // The callback holds this object's address, so a GameRun must stay where it was
        // constructed.
        _subscription = RCManager::FetchingCompleted.Subscribe([this](bool fresh) {
            completions.push_back(fresh);
            completionTimes.push_back(engine::Time::UnscaledTimeAsDouble());
        });
        manager = &engine::GameObject::Create("RCManager").AddComponent<RCManager>();
    }

    // Kept apart from the constructor so that a test can change manager fields or stored
    // preferences before the start-up reads them. The source is set before Initialize, which
    // begins the first fetch.
    void Start(const std::string& source) {
        RemoteConfigService::SetFetchSource(source);
        manager->Initialize(RCClientSetup(RCClientSetup::AppAttributes{}));
    }

    // Steps frames (1/60 s of game time, with a short real pause for the HTTP thread) until the
    // condition holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1500) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default 1500 frames give 25 s of game time but at least 3 s of real time, so game-time
        // deadlines pass much faster than the wall clock.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            services.world.Step();
        }
        return condition();
    }
    // The count covers the whole run, not the time since the last call: after one completion,
    // waiting for the next means passing 2. Extra completions also satisfy it, which is why tests
    // compare the full vector afterwards.
    bool StepUntilCompletions(std::size_t count) {
        return StepUntil([&] { return completions.size() >= count; });
    }

    rc_test::ServicesFixture services;
    RCManager* manager = nullptr;
    std::vector<bool> completions;
    std::vector<double> completionTimes;

private:
    // Declared last, so it is destroyed first, before the vectors its callback writes to and
    // before the services.
    engine::Subscription _subscription;
};

class RCManagerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the clock value in the name gives each
    // test its own directory and no cache from another one.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("rc-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    rc_test::LoopbackConfigServer server;

    void SetUp() override { std::filesystem::create_directories(dir); }
    // Runs after the test body has ended, when its local GameRun objects are already gone and no
    // longer use the directory.
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RCManagerTest, ASuccessfulFetchAppliesTheTuningAndIsCachedForTheNextRun) {
    server.Reply(kConfig1);
    {
        GameRun run(dir);
        run.manager->_acceptableDelayTimeForFetchingConfig = 60;  // no deadline in the way
        run.Start(server.Url());
        ASSERT_TRUE(run.StepUntilCompletions(1));
        EXPECT_EQ(run.completions, std::vector<bool>{true});
        EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), std::vector<std::string>{"E"});
        EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 25);
        EXPECT_EQ(RCManager::UsingConfigId.Get(), "cfg-1");
        // The cache id describes what was stored when the run began, so it keeps the first-launch
        // value even though cfg-1 has been fetched and saved by now.
        EXPECT_EQ(RCManager::InCacheConfigId.Get(), "FirstTime");
        EXPECT_EQ(engine::PlayerPrefs::GetString(RCManager::ConfigIdKey), "cfg-1");
        EXPECT_EQ(run.services.ads->Restarts(), 2);  // the start-up apply and the fetched one
        EXPECT_EQ(run.services.analytics->EventsNamed("RC_ResponseTime").size(), 1u);
        // Two applies but one event: the start-up apply restarts the ads without sending
        // ConfigTag.
        EXPECT_EQ(run.services.analytics->EventsNamed("ConfigTag").size(), 1u);
        EXPECT_EQ(server.RequestCount(), 1);
    }
    // The next run applies the cached configuration at once, before any answer.
    server.Hang();
    GameRun next(dir);
    next.Start(server.Url());
    // With the server hanging, this restart cannot come from an answer. Ten frames are about 0.17
    // s of game time, well short of the 2 s deadline, so no completion may have arrived either.
    ASSERT_TRUE(next.StepUntil([&] { return next.services.ads->Restarts() == 1; }, 10));
    EXPECT_TRUE(next.completions.empty());
    EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), std::vector<std::string>{"E"});
    EXPECT_EQ(RCManager::InCacheConfigId.Get(), "cfg-1");
    ASSERT_NE(next.manager->Attributes(), nullptr);
    EXPECT_FALSE(next.manager->Attributes()->IsFirstSession);
    EXPECT_EQ(next.manager->Attributes()->CurrentConfigID, "cfg-1");
}

TEST_F(RCManagerTest, AServerThatNeverAnswersHitsTheDeadlineOnTheCachedConfiguration) {
    server.Reply(kConfig1);
    {
        GameRun first(dir);
        first.Start(server.Url());
        ASSERT_TRUE(first.StepUntilCompletions(1));
    }
    // Switched only after the first run has its answer, so cfg-1 is in the cache and the second
    // run meets silence.
    server.Hang();
    GameRun run(dir);
    run.Start(server.Url());
    ASSERT_TRUE(run.StepUntilCompletions(1));
    EXPECT_EQ(run.completions, std::vector<bool>{false});
    EXPECT_TRUE(run.manager->IsDelayed());
    // 2 s of unscaled time after the fetch went out, give or take a frame.
    EXPECT_NEAR(run.completionTimes[0], 2.0, 2.5 / 60.0);
    EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), std::vector<std::string>{"E"});
    EXPECT_EQ(RCManager::GetStringSetting("ConfigID", ""), "cfg-1");

    // A late answer is stored for the next run but does not replace the configuration in use.
    server.Release(kConfig2);
    // The deadline's completion is the first one and the late answer adds the second. It too
    // reports false, because the fetched values were not put to use.
    ASSERT_TRUE(run.StepUntilCompletions(2));
    EXPECT_EQ(run.completions, (std::vector<bool>{false, false}));
    // The stored id and the id in use part here: cfg-2 waits in the preferences for the next
    // launch while cfg-1 stays active in this one.
    EXPECT_EQ(engine::PlayerPrefs::GetString(RCManager::ConfigIdKey), "cfg-2");
    EXPECT_EQ(RCManager::UsingConfigId.Get(), "cfg-1");
    EXPECT_EQ(RCManager::GetStringSetting("ConfigID", ""), "cfg-1");
    EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), std::vector<std::string>{"E"});
}

TEST_F(RCManagerTest, FailuresAreRetriedFiveTimesInTheWholeRun) {
    server.Fail(500);
    GameRun run(dir);
    run.Start(server.Url());
    ASSERT_TRUE(run.StepUntilCompletions(1));
    EXPECT_EQ(run.completions, std::vector<bool>{false});
    // One first attempt plus five retries.
    EXPECT_EQ(server.RequestCount(), 6);
    EXPECT_EQ(run.manager->TryCount(), 5);
    // The retries ran out before the deadline did, so the completion comes from the last failure
    // and not from a time-out.
    EXPECT_FALSE(run.manager->IsDelayed());
    EXPECT_EQ(run.services.ads->Restarts(), 1);  // the start-up apply still ran
    EXPECT_TRUE(run.services.analytics->EventsNamed("RC_ResponseTime").empty());

    // The budget is spent: a failing in-game fetch ends after one request.
    run.manager->InGameFetch();
    ASSERT_TRUE(run.StepUntilCompletions(2));
    EXPECT_EQ(server.RequestCount(), 7);
    EXPECT_EQ(run.completions, (std::vector<bool>{false, false}));

    // A later success after that reports no response time against the start-up clock.
    server.Reply(kConfig1);
    run.manager->InGameFetch();
    ASSERT_TRUE(run.StepUntilCompletions(3));
    EXPECT_TRUE(run.completions.back());
    EXPECT_TRUE(run.services.analytics->EventsNamed("RC_ResponseTime").empty());
}

TEST_F(RCManagerTest, AStartUpWhoseEveryFetchFailsStillAppliesTheBuiltInConfiguration) {
    struct Case {
        const char* name;
        std::string source;
    };
    const std::string missingFile = (dir / "no-such-config.json").string();
    // The cases share one directory, so the order matters: the server case ends with a success
    // that caches cfg-1, and a case after it would no longer start from the built-in values.
    for (const Case& c :
         {Case{"no source", ""}, Case{"missing file", missingFile}, Case{"server error", server.Url()}}) {
        server.Fail(503);
        GameRun run(dir);
        // Turns off the apply at start-up, so the single restart expected below has to come from
        // the end of the failed fetches.
        run.manager->_setDefaultOrCachedOnStartAlways = false;
        run.Start(c.source);
        ASSERT_TRUE(run.StepUntilCompletions(1)) << c.name;
        EXPECT_EQ(run.completions, std::vector<bool>{false}) << c.name;
        // Counted at the service because the first two sources send nothing to the HTTP server.
        // The expected 6 in every case means the count starts again with each run.
        EXPECT_EQ(RemoteConfigService::RequestCount(), 6) << c.name;
        // Applied once, as a fetched apply: the show gap default and the ad layer's restart.
        EXPECT_EQ(run.services.ads->Restarts(), 1) << c.name;
        EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 15) << c.name;
        EXPECT_EQ(run.services.analytics->EventsNamed("ConfigTag").size(), 1u) << c.name;
        if (c.source != server.Url()) continue;  // the last case: it leaves a cached configuration
        // That apply was not the run's first fetched apply: a later success brings the game keys.
        server.Reply(kConfig1);
        run.manager->InGameFetch();
        ASSERT_TRUE(run.StepUntilCompletions(2)) << c.name;
        EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), std::vector<std::string>{"E"}) << c.name;
        EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 25) << c.name;
    }
}

TEST_F(RCManagerTest, AFileSourceServesTheConfiguration) {
    const auto file = dir / "config.json";
    // The temporary stream is closed at the end of this statement, so the whole document is on
    // disk before the run reads it.
    std::ofstream(file) << kConfig2;
    GameRun run(dir);
    run.Start(file.string());
    ASSERT_TRUE(run.StepUntilCompletions(1));
    EXPECT_EQ(run.completions, std::vector<bool>{true});
    EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), std::vector<std::string>{"L"});
}

TEST_F(RCManagerTest, TheAttributesSentWithTheFetch) {
    struct Case {
        const char* name;
        RCManager::AdvertisingIdQuery source;
        int cgi;
    };
    const Case cases[] = {
        {"no advertising id", nullptr, 0},
        {"all-zero id", [](auto answer) { answer("00000000-0000-0000-0000-000000000000"); }, 0},
        {"a real id from a worker thread",
         [](auto answer) {
             // The answer arrives on another thread, but join makes sure it has been given before
             // the query returns.
             std::thread([answer] { answer("6f1c2a4e-1111-2222-3333-444455556666"); }).join();
         },
         1},
        {"an id that never comes", [](auto) {}, 0},
    };
    for (const auto& c : cases) {
        server.Reply(kConfig1);
        GameRun run(dir);
        RCManager::AdvertisingIdSource = c.source;
        // Half a day of margin keeps the expected value at 2 whole days however long the test
        // takes; the part day is dropped, not rounded up.
        const auto twoAndAHalfDaysAgo = std::time(nullptr) - static_cast<std::time_t>(2.5 * 86400);
        char stamp[32];
        std::tm tm{};
        gmtime_r(&twoAndAHalfDaysAgo, &tm);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
        engine::PlayerPrefs::SetString(RCManager::LastLoginKey, stamp);
        // An earlier case may have stored cfg-1 in the shared directory. Without removing both the
        // id and the cache file, CurrentConfigID and IsFirstSession would no longer show a first
        // launch.
        engine::PlayerPrefs::DeleteKey(RCManager::ConfigIdKey);
        std::filesystem::remove(dir / RemoteConfigService::CacheFileName);
        // The server outlives the cases and its count keeps growing, so each case waits for one
        // request beyond this number. The body is recorded before the reply, so Bodies().back()
        // then belongs to this case.
        const int before = server.RequestCount();
        run.Start(server.Url());
        ASSERT_TRUE(run.StepUntil([&] { return server.RequestCount() > before; })) << c.name;
        const auto body = nlohmann::json::parse(server.Bodies().back());
        EXPECT_EQ(body["userAttributes"], nlohmann::json::object()) << c.name;
        // Compares the whole object, so a missing or an additional attribute fails as well.
        // IsFirstSession is true although a last login is stored, so it does not depend on that
        // key.
        EXPECT_EQ(body["appAttributes"], (nlohmann::json{{"CurrentConfigID", "FirstTime"},
                                                         {"DaysPassedFromLastLogin", 2},
                                                         {"IsFirstSession", true},
                                                         {"TotalSpentHoursInGame", 0.0},
                                                         {"CGI", c.cgi},
                                                         {"BuildNumber", -1},
                                                         {"TotalInterstitialShown", 0},
                                                         {"TotalRewardedShown", 0}}))
            << c.name;
        // The stored last login is now.
        EXPECT_NE(engine::PlayerPrefs::GetString(RCManager::LastLoginKey), stamp) << c.name;
    }
}

TEST_F(RCManagerTest, AnUnreadableLastLoginCountsAsNoDays) {
    server.Reply(kConfig1);
    GameRun run(dir);
    // Day-first text instead of the ISO form that the manager is given above; the fetch must still
    // go out, with 0 days.
    engine::PlayerPrefs::SetString(RCManager::LastLoginKey, "26/12/2026 11:20:00");
    run.Start(server.Url());
    ASSERT_TRUE(run.StepUntil([&] { return server.RequestCount() == 1; }));
    EXPECT_EQ(nlohmann::json::parse(server.Bodies().back())["appAttributes"]["DaysPassedFromLastLogin"], 0);
}

TEST_F(RCManagerTest, LaterSessionsChangeOnlyTheAdSettings) {
    server.Reply(kConfig1);
    GameRun run(dir);
    run.Start(server.Url());
    ASSERT_TRUE(run.StepUntilCompletions(1));

    server.Reply(kConfig2);
    // Opened before the fetches so that the message about the skipped one is captured.
    engine::log::LogCapture capture;
    run.manager->InGameFetch();
    run.manager->InGameFetch();  // while the first is in flight: skipped
    ASSERT_TRUE(run.StepUntilCompletions(2));
    // Ten more frames give a wrongly accepted second fetch time to show up as a third request or
    // completion.
    run.services.world.Step(10);
    EXPECT_EQ(run.completions, (std::vector<bool>{true, true}));
    EXPECT_EQ(server.RequestCount(), 2);
    EXPECT_TRUE(capture.Contains(Level::Info, "a fetch is in flight"));
    EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), std::vector<std::string>{"E"});  // game keys: first fetch's
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 40);                         // ad keys: the latest
    // The id follows the latest applied document, even though the game keys still come from cfg-1.
    EXPECT_EQ(RCManager::UsingConfigId.Get(), "cfg-2");
    EXPECT_EQ(run.services.analytics->EventsNamed("ConfigTag").size(), 2u);
}

TEST(RCManagerResponseTime, SegmentIsTheQuarterSecondBucket) {
    // The expected characters fit '0' + floor(t / 0.25) + 1, with zero and negative times giving
    // "0". For example 0.8 s is 3 full quarters, so "4", and 2.25 s is 9, so the character ten
    // after '0', which is ":". From 19.25 s on, the result stays at "~", the last printable ASCII
    // character.
    const std::pair<float, const char*> cases[] = {{0.0f, "0"},   {-1.0f, "0"},  {0.1f, "1"}, {0.8f, "4"},
                                                   {2.0f, "9"},   {2.25f, ":"},  {3.1f, "="}, {19.0f, "}"},
                                                   {19.25f, "~"}, {1000.0f, "~"}};
    for (const auto& [t, segment] : cases) EXPECT_EQ(RCManager::ResponseTimeSegment(t), segment) << t;
}

}  // namespace
