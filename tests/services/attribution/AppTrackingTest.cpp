/*
 * Checks how ad shows turn into attribution events and how those events reach the attribution SDK.
 * The goal tests call a static utility that keeps its points and goal index in PlayerPrefs and
 * sends through the installed offline manager, whose record they then read. The manager tests put
 * a fake SDK under the production manager and follow configuration, polling, events and consent
 * from one to the other. The last test lets the manager run on its local SDK and reads back the
 * lines written to disk. The fixtures open PlayerPrefs before they install anything, because the
 * goal state lives there.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/attribution/QV_AppTrackingAnalyticUtility.h"
#include "services/attribution/offline/AppTrackingManager.h"
#include "services/attribution/production/AppTrackingManager.h"
#include "services/attribution/sdk/LocalAttributionSdk.h"
#include "services/root/JsonLinesFile.h"
#include "services/root/Qarvel.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using engine::PlayerPrefs;
using engine::log::Level;
using engine::log::LogCapture;
using Util = QV_AppTrackingAnalyticUtility;

class AdGoalTest : public ::testing::Test {
protected:
    // The tracker is installed before the root is created, so what the utility sends lands in the
    // record that Tokens() reads.
    AdGoalTest() {
        PlayerPrefs::Open(world.DataDir());
        Qarvel::InstallAppTrackingManager(tracker);
        Qarvel::CreateServicesRoot({.useOfflineServices = true});
    }
    // Lists the tokens in sending order and includes whatever else was tracked, so comparing the
    // whole list also catches repeated or unexpected events.
    std::vector<std::string> Tokens() const {
        std::vector<std::string> tokens;
        for (const auto& e : tracker->TrackedEvents()) tokens.push_back(e.EventToken());
        return tokens;
    }

    // Declared first, so the world exists when the constructor body asks for its data directory
    // and is destroyed after the tracker member.
    engine::test::TestWorld world;
    std::shared_ptr<Development::AppTrackingManager> tracker =
        std::make_shared<Development::AppTrackingManager>();
};

// An interstitial show is worth 10 points and a rewarded one 25; the goals lie at 250, 400 and
// 600. Reaching a threshold exactly is enough: 24 interstitials give 240 and send nothing, the
// 25th gives 250 and sends the first goal.
TEST_F(AdGoalTest, GoalsAreSentOnceEachAtTheirThresholds) {
    for (int i = 0; i < 24; ++i) Util::SetInterstitialAdCount();
    EXPECT_TRUE(Tokens().empty()) << "240 points";
    Util::SetInterstitialAdCount();
    EXPECT_EQ(Tokens(), std::vector<std::string>{"ad_goal_1"}) << "250 points";
    for (int i = 0; i < 6; ++i) Util::SetRewardedAdCount();  // 400 points
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"ad_goal_1", "ad_goal_2"}));
    for (int i = 0; i < 8; ++i) Util::SetRewardedAdCount();  // 600 points
    // These shows add 500 points past the last threshold. The points keep growing to 250 + 34 * 25
    // = 1100, while the index stays at 3 and no goal is sent again.
    for (int i = 0; i < 20; ++i) Util::SetRewardedAdCount();
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"ad_goal_1", "ad_goal_2", "ad_goal_3"}));
    EXPECT_EQ(Util::AppTrackingAdGoalIndex(), 3);
    EXPECT_EQ(Util::AppTrackingAdGoalPoints(), 250 + 34 * 25);
}

TEST_F(AdGoalTest, StartingPointsDecideWhichGoalsOneShowSends) {
    // The index is the number of goals already sent, so it also selects the next threshold to
    // compare with. The comment on each row gives the points after the show.
    struct Case {
        int points, index;
        bool rewarded;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {0, 0, true, {}},                             // 25
        {225, 0, true, {"ad_goal_1"}},                // 250 exactly
        {390, 1, true, {"ad_goal_2"}},                // 415
        {590, 2, false, {"ad_goal_3"}},               // 600
        {600, 3, true, {}},                           // every goal sent
        {395, 0, false, {"ad_goal_1", "ad_goal_2"}},  // one show past two thresholds
    };
    for (const Case& c : cases) {
        // Writing the keys directly works because the utility takes both values from PlayerPrefs
        // at the time of the show. In the last row 395 + 10 = 405 passes 250 and 400 with index 0,
        // so one show must send two goals in order.
        PlayerPrefs::SetInt("AppTrackingAdGoalPoints", c.points);
        PlayerPrefs::SetInt("AppTrackingAdGoalIndex", c.index);
        tracker->ClearRecords();
        c.rewarded ? Util::SetRewardedAdCount() : Util::SetInterstitialAdCount();
        EXPECT_EQ(Tokens(), c.sent) << c.points;
    }
}

// Both kinds of show raise the number stored under the interstitial key, and the rewarded getter
// returns that same number. Giving rewarded shows a key of their own would change all three
// expectations.
TEST_F(AdGoalTest, InterstitialAndRewardedShowsCountIntoOneNumber) {
    Util::SetInterstitialAdCount();
    Util::SetRewardedAdCount();
    EXPECT_EQ(PlayerPrefs::GetInt("QV_AD_INT_COUNT"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("QV_AD_REW_COUNT"));
    EXPECT_EQ(Util::QV_AD_REW_COUNT(), 2);
}

TEST_F(AdGoalTest, ThresholdsPastTheThirdAreIgnored) {
    Qarvel::Instance()->QV_AppTrackingConfig.GoalThresholdArray = {10, 20, 30, 40};
    // 100 points exceed all four configured thresholds, yet sending stops after the third because
    // there are just three goal tokens to send.
    PlayerPrefs::SetInt("AppTrackingAdGoalPoints", 100);
    Util::CheckAndSendAppTrackingAdGoalEvent();
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"ad_goal_1", "ad_goal_2", "ad_goal_3"}));
}

TEST_F(AdGoalTest, SendAppTrackingAnalyticEventKeepsPairOrderAndRefusesAnEmptyToken) {
    Util::SendAppTrackingAnalyticEvent("rc_applied", {{"CT", "7"}, {"AV", "1.2"}});
    ASSERT_EQ(tracker->TrackedEvents().size(), 1u);
    // The callback list is flat, with keys and values alternating. CT stays ahead of AV, so the
    // pairs must not pass through a sorted container.
    EXPECT_EQ(*tracker->TrackedEvents()[0].CallbackList(),
              (std::vector<std::string>{"CT", "7", "AV", "1.2"}));

    LogCapture log;
    Util::SendAppTrackingAnalyticEvent("", {{"CT", "7"}});
    EXPECT_TRUE(log.Contains(Level::Error,
                             "Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending"));
    // Still the one event from above: the empty token is logged as an error and nothing reaches
    // the tracker.
    EXPECT_EQ(tracker->TrackedEvents().size(), 1u);
}

// A scriptable attribution SDK.
class FakeAttributionSdk final : public Production::IAttributionSdk {
public:
    std::string ObjectName() const override { return "FakeAttribution"; }
    // Keeps the configuration, including the attributionChanged callback, so a test can later
    // report an attribution the way the SDK would.
    void Start(Production::AttributionSdkConfig c) override {
        ++starts;
        config = std::move(c);
    }
    std::optional<Production::Attribution> GetAttribution() const override {
        ++polls;
        return attribution;
    }
    void TrackEvent(const Production::AttributionSdkEvent& e) override { tracked.push_back(e); }

    int starts = 0;
    // Mutable because GetAttribution() is const but still has to count its calls.
    mutable int polls = 0;
    Production::AttributionSdkConfig config;
    // Empty until a test fills it, which stands for an SDK that does not know its attribution yet.
    std::optional<Production::Attribution> attribution;
    std::vector<Production::AttributionSdkEvent> tracked;
};

class AppTrackingManagerTest : public ::testing::Test {
protected:
    AppTrackingManagerTest() {
        PlayerPrefs::Open(world.DataDir());
        // The recorder is installed as the analytics manager so that the user properties the
        // tracking manager mirrors can be read back.
        recorder->Initialize();
        Qarvel::InstallAnalyticManager(recorder);
        config.appToken = "app";
        config.ucsId = "consent";
        config.interstitialEventId = "int";
        config.rewardedOppEventId = "rewOpp";
    }

    engine::test::TestWorld world;
    std::shared_ptr<Development::AnalyticManager> recorder = std::make_shared<Development::AnalyticManager>();
    std::shared_ptr<FakeAttributionSdk> sdk = std::make_shared<FakeAttributionSdk>();
    // Must stay below sdk: members are initialised in declaration order, and the manager is built
    // from that pointer.
    Production::AppTrackingManager manager{sdk};
    AppTrackingManagerConfig config;
};

TEST_F(AppTrackingManagerTest, StartsOnceAndMirrorsTheFirstAttributionWhenItArrives) {
    manager.Initialize(config);
    // The second call must not start the SDK again.
    manager.Initialize(config);
    EXPECT_EQ(sdk->starts, 1);
    EXPECT_EQ(sdk->config.appToken, "app");
    EXPECT_EQ(sdk->config.environment, "production");
    EXPECT_NE(engine::World::Current().FindObjectOfType<CoroutineRunner>(), nullptr);
    EXPECT_EQ(manager.GetInterstitialEventId(), "int");
    EXPECT_EQ(manager.GetRewardedOpportunityEventId(), "rewOpp");

    // With no attribution available the manager keeps polling as frames pass and stays
    // uninitialised, so nothing is mirrored yet.
    world.Step(2);
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_TRUE(recorder->UserProperties().empty());
    sdk->attribution = Production::Attribution{"tok", "Network", "device-1"};
    world.Step();
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(
        recorder->UserProperties(),
        (UserPropertyList{{"QV_Tracker", "tok"}, {"QV_TrackerName", "Network"}, {"QV_UID", "device-1"}}));

    // Three more frames must leave this count as it is, which shows the polling has ended and does
    // not merely ignore its results.
    const int polls = sdk->polls;
    world.Step(3);
    EXPECT_EQ(sdk->polls, polls) << "the wait ends with the first attribution";
    // Later changes arrive through the callback instead of polling. The recorder appends, so the
    // second set of three properties starts at index 3 and ends with the device id.
    sdk->config.attributionChanged({"tok2", "Other", "device-1"});
    EXPECT_EQ(recorder->UserProperties().back(), (std::pair<std::string, std::string>{"QV_UID", "device-1"}));
    EXPECT_EQ(recorder->UserProperties()[3], (std::pair<std::string, std::string>{"QV_Tracker", "tok2"}));
}

TEST_F(AppTrackingManagerTest, TrackEventBuildsTheSdkEvent) {
    manager.Initialize(config);
    AppTrackingEvent full("t1");
    full.setRevenue(0.25, "EUR");
    full.addCallbackParameter("a", "1");
    full.addPartnerParameter("p", "2");
    full.setTransactionId("tx");
    full.setCallbackId("cb");
    AppTrackingEvent noCurrency("t2");
    // An amount without a currency code cannot be reported, but the event itself still goes out.
    noCurrency.setRevenue(1.0, "");
    manager.TrackEvent(full);
    manager.TrackEvent(noCurrency);

    ASSERT_EQ(sdk->tracked.size(), 2u);
    const auto& e = sdk->tracked[0];
    EXPECT_EQ(e.eventToken, "t1");
    ASSERT_TRUE(e.revenue);
    EXPECT_EQ(*e.revenue, (std::pair<double, std::string>{0.25, "EUR"}));
    EXPECT_EQ(e.callbackParameters, (std::vector<std::pair<std::string, std::string>>{{"a", "1"}}));
    EXPECT_EQ(e.partnerParameters, (std::vector<std::pair<std::string, std::string>>{{"p", "2"}}));
    EXPECT_EQ(e.transactionId, "tx");
    EXPECT_EQ(e.callbackId, "cb");
    EXPECT_FALSE(sdk->tracked[1].revenue) << "a revenue without currency goes out without revenue";
}

TEST_F(AppTrackingManagerTest, OddParameterListIsAnErrorAndNotSent) {
    AppTrackingEvent odd("t");
    // Assigned directly because addCallbackParameter() adds a key together with its value and
    // could not produce an odd count.
    odd.callbackList = std::vector<std::string>{"a", "1", "dangling"};
    LogCapture log;
    manager.TrackEvent(odd);
    EXPECT_TRUE(sdk->tracked.empty());
    EXPECT_TRUE(log.Contains(Level::Error, "callback parameter \"dangling\" has no value"));
}

TEST_F(AppTrackingManagerTest, ConsentEvent) {
    // This call is dropped, not queued: after Initialize() the two further calls give exactly two
    // events.
    manager.TrackUCS(true);
    EXPECT_TRUE(sdk->tracked.empty()) << "no configuration yet";
    manager.Initialize(config);
    manager.TrackUCS(true);
    manager.TrackUCS(false);
    ASSERT_EQ(sdk->tracked.size(), 2u);
    EXPECT_EQ(sdk->tracked[0].eventToken, "consent");
    // The answer travels as text, "1" for granted and "0" for refused, under the key ok.
    EXPECT_EQ(sdk->tracked[0].callbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"ok", "1"}}));
    EXPECT_EQ(sdk->tracked[1].callbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"ok", "0"}}));
}

TEST_F(AppTrackingManagerTest, NoConsentTokenNoConsentEvent) {
    // An empty consent token turns the consent event off even though the manager is configured.
    config.ucsId.clear();
    manager.Initialize(config);
    manager.TrackUCS(true);
    EXPECT_TRUE(sdk->tracked.empty());
}

TEST(LocalAttributionSdkTest, WritesStartAndEventLines) {
    engine::test::TestWorld world;
    PlayerPrefs::Open(world.DataDir());
    // Built without an SDK argument, so the manager uses the local one, which writes JSON lines
    // into the data directory.
    Production::AppTrackingManager manager;
    AppTrackingManagerConfig config;
    config.appToken = "app";
    manager.Initialize(config);
    AppTrackingEvent event("tok");
    event.addCallbackParameter("CT", "7");
    event.addCallbackParameter("AV", "1.2");
    manager.TrackEvent(event);

    const auto lines = ReadJsonLines(world.DataDir() / Production::AttributionEventsFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["type"], "start");
    EXPECT_EQ(lines[0]["appToken"], "app");
    EXPECT_EQ(lines[1]["eventToken"], "tok");
    // Compared as text to pin the order of the keys: a sorted dump would put AV before CT.
    EXPECT_EQ(lines[1]["callbackParameters"].dump(), R"({"CT":"7","AV":"1.2"})");
    EXPECT_TRUE(manager.IsInitialized()) << "the local attribution is there at once";
}

}  // namespace
}  // namespace Vantora::Qarvel
