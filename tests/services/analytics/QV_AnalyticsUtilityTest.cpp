/*
 * Checks the static analytics helper at two depths. One test starts the real services root and
 * reads the JSON lines its backends wrote; the others install an offline manager as a recorder and
 * inspect the calls it received. The helper finds its service through Qarvel, so a recorder has to
 * be initialised and installed before the helper is called. The main subject is the funnel event,
 * a second event derived from the parameters of the first.
 */
#include "services/analytics/QV_AnalyticsUtility.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/analytics/sdk/LocalAnalyticsSdks.h"
#include "services/root/Qarvel.h"
#include "tests/services/analytics/BackendFiles.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using nlohmann::ordered_json;
using test::BackendEvents;

class QV_AnalyticsUtilityTest : public ::testing::Test {
protected:
    // Opens the preferences in the test world's own data directory, which is also where
    // BackendEvents looks for the backend files.
    QV_AnalyticsUtilityTest() { engine::PlayerPrefs::Open(world.DataDir()); }
    engine::test::TestWorld world;
};

// The device services write what each backend received into its JSON lines file.
TEST_F(QV_AnalyticsUtilityTest, EventAndFunnelEventReachTheBackendFiles) {
    Qarvel::CreateServicesRoot();
    EventParameters parameters{{"LevelNumber", std::int64_t{5}}, {"LevelTag", "Ba"}, {"ScreenName", "Game"}};
    // Sent before the first frame, so this also covers a call that has to wait for start-up.
    QV_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", parameters, true);
    world.Step(3);  // the root starts, then the event backend's start-up result arrives

    const auto events = BackendEvents(Production::EventsFileName, "GD_LevelComplete");
    ASSERT_EQ(events.size(), 1u);
    // An ordered_json keeps insertion order, so comparing the dumped text checks the order of the
    // parameters too.
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"LevelNumber":5,"LevelTag":"Ba","ScreenName":"Game"})");
    EXPECT_TRUE(events[0].contains("timestamp"));
    const auto funnel = BackendEvents(Production::EventsFileName, "GD_EventComplete");
    ASSERT_EQ(funnel.size(), 1u);
    // The funnel event is built anew, not copied: LevelNumber 5 comes out as LevelIndex 5, the tag
    // is kept, ScreenName is left out and the original name is added as EventName.
    EXPECT_EQ(funnel[0]["parameters"].dump(),
              R"({"LevelIndex":5,"LevelTag":"Ba","EventName":"GD_LevelComplete"})");

    EXPECT_EQ(BackendEvents(Production::AppEventsFileName, "GD_LevelComplete").size(), 1u);
    EXPECT_EQ(BackendEvents(Production::AppEventsFileName, "GD_EventComplete").size(), 1u);
    // The parameter form does not go to the design-event backend.
    EXPECT_TRUE(BackendEvents(Production::DesignEventsFileName, "GD_LevelComplete").empty());
}

// One row of the table below. funnelParameters is compared only when funnelFollows is true, so the
// other rows leave it empty.
struct FunnelCase {
    const char* label;
    std::string eventName;
    EventParameters parameters;
    bool funnelFollows;
    EventParameters funnelParameters;
};

TEST_F(QV_AnalyticsUtilityTest, FunnelEventRules) {
    const EventParameters levelFive{{"LevelIndex", std::int64_t{5}}, {"LevelTag", "Ba"}};
    const FunnelCase cases[] = {
        {"level complete in the game screen",
         "GD_LevelComplete",
         {{"LevelNumber", std::int64_t{5}}, {"LevelTag", "Ba"}, {"ScreenName", "Game"}},
         true,
         {{"LevelIndex", std::int64_t{5}}, {"LevelTag", "Ba"}, {"EventName", "GD_LevelComplete"}}},
        {"level complete in another screen",
         "GD_LevelComplete",
         {{"LevelNumber", std::int64_t{5}}, {"LevelTag", "Ba"}, {"ScreenName", "Shop"}},
         false,
         {}},
        {"another event in another screen",
         "ChestOpened",
         {{"Level", std::int64_t{3}}, {"LevelTag", "Ca"}, {"ScreenName", "Shop"}},
         true,
         {{"LevelIndex", std::int64_t{3}}, {"LevelTag", "Ca"}, {"EventName", "ChestOpened"}}},
        {"no screen, Level and LevelTag",
         "WheelSpin",
         {{"Level", std::int64_t{7}}, {"LevelTag", "Da"}},
         true,
         {{"LevelIndex", std::int64_t{7}}, {"LevelTag", "Da"}, {"EventName", "WheelSpin"}}},
        {"combined key present",
         "WheelSpin",
         {{"Level", std::int64_t{7}}, {"LevelTag", "Da"}, {"LevelIndex_LevelTag", "7_Da"}},
         false,
         {}},
        {"no tag", "WheelSpin", {{"LevelIndex", std::int64_t{7}}}, false, {}},
        {"no level number", "WheelSpin", {{"LevelTag", "Da"}}, false, {}},
        {"empty event name", "", levelFive, false, {}},
        {"LevelIndex wins over LevelNumber and Level, value types kept",
         "Ev",
         {{"Level", std::int64_t{1}},
          {"LevelNumber", 2.5},
          {"LevelIndex", "third"},
          {"LevelTag", std::int64_t{9}}},
         true,
         {{"LevelIndex", "third"}, {"LevelTag", std::int64_t{9}}, {"EventName", "Ev"}}},
        {"LevelNumber before Level",
         "Ev",
         {{"Level", std::int64_t{1}}, {"LevelNumber", std::int64_t{2}}, {"LevelTag", "T"}},
         true,
         {{"LevelIndex", std::int64_t{2}}, {"LevelTag", "T"}, {"EventName", "Ev"}}},
    };
    for (const FunnelCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh recorder for each row keeps the counts and indexes below independent of earlier
        // rows.
        auto recorder = std::make_shared<Development::AnalyticManager>();
        recorder->Initialize();
        Qarvel::InstallAnalyticManager(recorder);

        QV_AnalyticsUtility::SendEventWithParameters(c.eventName, c.parameters, true);

        const auto& sent = recorder->SentEvents();
        // Has to be an ASSERT, because sent[1] is read next. A failure ends the whole test, so
        // later rows do not run; the trace label names the row that failed. The original event is
        // expected in either case, even with an empty name.
        ASSERT_EQ(sent.size(), c.funnelFollows ? 2u : 1u);
        EXPECT_EQ(sent[0].name, c.eventName);
        EXPECT_EQ(sent[0].parameters, c.parameters);
        if (c.funnelFollows) {
            EXPECT_EQ(sent[1].name, "GD_EventComplete");
            EXPECT_EQ(sent[1].parameters, c.funnelParameters);
        }
    }
}

// The parameters would qualify for a funnel event, so the single record is due to the omitted
// flag, which defaults to off.
TEST_F(QV_AnalyticsUtilityTest, WithoutTheFlagNoFunnelEvent) {
    auto recorder = std::make_shared<Development::AnalyticManager>();
    recorder->Initialize();
    Qarvel::InstallAnalyticManager(recorder);
    QV_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete",
                                                 {{"LevelIndex", std::int64_t{1}}, {"LevelTag", "A"}});
    EXPECT_EQ(recorder->SentEvents().size(), 1u);
}

// The facade's other operations, each as the service receives it.
TEST_F(QV_AnalyticsUtilityTest, FacadeFormsAddressTheirBackends) {
    auto recorder = std::make_shared<Development::AnalyticManager>();
    recorder->Initialize();
    Qarvel::InstallAnalyticManager(recorder);
    using P = AnalyticPlatform;

    QV_AnalyticsUtility::SendEvent("A");
    QV_AnalyticsUtility::SendEvent("B", {P::Facebook, P::GameAnalytics});
    QV_AnalyticsUtility::SendEventWithValue("C", 1.5f);
    QV_AnalyticsUtility::SendEventWithParameters("D", {{"k", "v"}}, {P::Firebase});
    QV_AnalyticsUtility::SetUserProperty("QV_x", "1");

    const auto& sent = recorder->SentEvents();
    // Five records come from four send calls, because "B" is split into one per backend; the user
    // property is stored apart from the events. Hence "C" is at index 3 and "D" at index 4.
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].platforms, (std::vector<P>{P::GameAnalytics, P::Firebase, P::Facebook}));
    // One call per listed backend, in list order.
    EXPECT_EQ(sent[1].platforms, std::vector<P>{P::Facebook});
    EXPECT_EQ(sent[2].platforms, std::vector<P>{P::GameAnalytics});
    EXPECT_EQ(sent[3].value, 1.5f);
    EXPECT_EQ(sent[4].platforms, std::vector<P>{P::Firebase});
    EXPECT_EQ(recorder->UserProperties(), (UserPropertyList{{"QV_x", "1"}}));
}

}  // namespace
}  // namespace Vantora::Qarvel
