/*
 * Checks the production analytics manager against three recording fakes, from the calls made
 * before start-up to the fan-out of events once it is running. The fixture passes the fakes to the
 * manager and installs it in Qarvel. StartUp then runs enable, initialise, dependency result and
 * one frame, while the tests about held calls take those steps by hand to look in between.
 * Start-up itself leaves calls in the fakes, so tests that compare whole lists of events clear
 * them first. The status read from FirebaseManager is static and does not belong to one manager
 * object.
 */
#include "services/analytics/production/AnalyticManager.h"

#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/root/Qarvel.h"
#include "tests/services/analytics/FakeAnalyticsSdks.h"
#include "tests/services/analytics/NoPlatformLines.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using engine::log::Level;
using engine::log::LogCapture;
using Production::DependencyStatus;
using P = AnalyticPlatform;

// Renders one logged event as a single string with a kind letter before each value, so that a
// comparison catches a changed type as well as a changed value. An int64 parameter n of 1 in event
// First gives "First(n=i:1;)", while a double 2 would show as "d:2.000000".
std::string Describe(const test::FakeEventSdk::Logged& e) {
    std::string text = e.name + "(";
    for (const auto& p : e.parameters) {
        text += p.name + "=";
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The branches must be chosen at compile time: appending to "s:" compiles for a
                // string but std::to_string does not, and the visitor is instantiated for each
                // alternative of the variant.
                if constexpr (std::is_same_v<T, std::string>)
                    text += "s:" + v;
                else if constexpr (std::is_same_v<T, double>)
                    text += "d:" + std::to_string(v);
                else
                    text += "i:" + std::to_string(v);
            },
            p.value);
        text += ";";
    }
    return text + ")";
}

class AnalyticManagerTest : public ::testing::Test {
protected:
    // The member initialisers have run by now, so the fakes exist before they are handed over. The
    // consent callback captures this and reads canCollect when it is called, which lets a test
    // change the flag after construction but before StartUp.
    AnalyticManagerTest() {
        engine::PlayerPrefs::Open(world.DataDir());
        manager = std::make_shared<Production::AnalyticManager>(
            Production::AnalyticsSdks{design, events, appEvents, [this] { return canCollect; }});
        Qarvel::InstallAnalyticManager(manager);  // the start-up's value milestone goes here too
    }

    // Enables, initialises and ends the event backend's start-up with `status`.
    void StartUp(DependencyStatus status = DependencyStatus::Available) {
        // Enabling comes first because calls made before it are dropped rather than held.
        // FinishCheck only delivers the result; the Step after it is what completes
        // initialisation, for a failed status too. A failing ASSERT_TRUE returns from this helper,
        // not from the test that called it.
        manager->EnableAnalytics();
        manager->Initialize();
        events->FinishCheck(status);
        world.Step();
        ASSERT_TRUE(manager->IsInitialized());
    }

    std::vector<std::string> EventBackend() const {
        std::vector<std::string> out;
        for (const auto& e : events->events) out.push_back(Describe(e));
        return out;
    }

    // Declared first, so it is built before the fakes and the manager and destroyed after these
    // members.
    engine::test::TestWorld world;
    std::shared_ptr<test::FakeDesignEventSdk> design = std::make_shared<test::FakeDesignEventSdk>();
    std::shared_ptr<test::FakeEventSdk> events = std::make_shared<test::FakeEventSdk>();
    std::shared_ptr<test::FakeAppEventsSdk> appEvents = std::make_shared<test::FakeAppEventsSdk>();
    bool canCollect = true;
    std::shared_ptr<Production::AnalyticManager> manager;
};

// Follows three phases: before enabling, between enabling and the handled result, and after it.
// "First" is held although Initialize has not been called yet. The milestone lands between "First"
// and "Second" because it is raised during Initialize, which shows that held calls keep one common
// order.
TEST_F(AnalyticManagerTest, CallsBeforeEnableAreLostCallsDuringStartUpAreHeldAndDeliveredInOrder) {
    manager->SendEvent("Lost", {{"k", "v"}});
    manager->EnableAnalytics();
    manager->SendEvent("First", {{"n", std::int64_t{1}}});
    manager->Initialize();
    manager->SendEvent("Second", 2.0f, {P::Firebase, P::GameAnalytics});
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(events->events.empty());
    EXPECT_EQ(events->checks, 1);

    events->FinishCheck(DependencyStatus::Available);
    EXPECT_FALSE(manager->IsInitialized()) << "the result is handled on the main thread, next frame";
    world.Step();

    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->HeldCallCount(), 0u);
    // The start-up's first value milestone is held too, not dropped.
    EXPECT_EQ(EventBackend(), (std::vector<std::string>{"First(n=i:1;)", "QV_conv_est_0f000()",
                                                        "Second(Value=d:2.000000;)"}));
    // The last entries also prove the routing: "First" has parameters and skips the design
    // backend, while "Second" and the milestone do not reach app events, or "First" would not be
    // last there.
    EXPECT_EQ(design->calls.back(), "design Second 2.000000");
    EXPECT_EQ(appEvents->calls.back(), R"(event First {"n":1})");

    manager->SendEvent("Third", EventParameters{});
    EXPECT_EQ(EventBackend().back(), "Third()") << "delivered at once after the start-up";
}

// A failed dependency check still ends the start-up, otherwise the queue would never drain for the
// two backends that work. The event backend is listed in the call yet receives nothing, and its
// failure shows only in the log and the static status.
TEST_F(AnalyticManagerTest, FailedEventBackendReleasesHeldCallsToTheOtherBackends) {
    LogCapture log;
    manager->EnableAnalytics();
    manager->Initialize();
    manager->SendEvent("Held", {P::GameAnalytics, P::Firebase, P::Facebook});
    events->FinishCheck(DependencyStatus::UnavailableMissing);
    world.Step();

    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(log.Contains(Level::Warning,
                             "FirebaseManager -> Could not resolve all Firebase dependencies: "
                             "UnavailableMissing"));
    EXPECT_TRUE(events->events.empty());
    EXPECT_EQ(design->calls.back(), "design Held");
    EXPECT_EQ(appEvents->calls.back(), "event Held {}");
    EXPECT_EQ(Production::FirebaseManager::InitializeStatus(),
              Production::FirebaseInitializeStatus::InitializeError);
}

TEST_F(AnalyticManagerTest, StartUpResultFromAWorkerThreadIsHandledOnTheMainThread) {
    manager->EnableAnalytics();
    manager->Initialize();
    manager->SendEvent("Held", EventParameters{});
    // Joining before the checks makes the worker's writes visible here and leaves the main thread
    // alone with the fakes. The status is still Initializing after the join, so the continuation
    // has only passed the result on.
    std::thread worker([&] { events->FinishCheck(DependencyStatus::Available); });
    worker.join();
    EXPECT_EQ(Production::FirebaseManager::InitializeStatus(),
              Production::FirebaseInitializeStatus::Initializing);
    EXPECT_FALSE(manager->IsInitialized());
    world.Step();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(EventBackend().back(), "Held()");
}

TEST_F(AnalyticManagerTest, FanOutOfEachForm) {
    StartUp();
    // Removes what start-up sent, so the full lists below hold just the five calls of this test.
    events->events.clear();
    design->calls.clear();
    appEvents->calls.clear();
    LogCapture log;

    manager->SendEvent("Name", {P::Facebook, P::GameAnalytics, P::Firebase, static_cast<P>(7)});
    manager->SendEvent("Value", 0.5f, {P::GameAnalytics, P::Firebase, P::Facebook});
    manager->SendEvent("Params", {{"a", "x"}, {"b", 0.5}});
    manager->SendEvent("ParamsValue", {{"a", std::int64_t{-7}}}, 3.0f);
    manager->SendEvent("Listed", {{"a", "x"}}, {P::GameAnalytics, static_cast<P>(9), P::Firebase});

    // The value form reaches the event backend as a double parameter named Value, placed after the
    // caller's own: a = -7 with 3.0 gives "a=i:-7;Value=d:3.000000;". App events get the same
    // number separately as the sum, outside the JSON. Without a backend list, the parameter forms
    // go to these two backends and not to design events.
    EXPECT_EQ(EventBackend(),
              (std::vector<std::string>{"Name()", "Value(Value=d:0.500000;)", "Params(a=s:x;b=d:0.500000;)",
                                        "ParamsValue(a=i:-7;Value=d:3.000000;)", "Listed(a=s:x;)"}));
    EXPECT_EQ(design->calls,
              (std::vector<std::string>{"design Name", "design Value 0.500000", "design Listed"}));
    EXPECT_EQ(appEvents->calls, (std::vector<std::string>{"event Name {}", "event Value sum=0.500000 {}",
                                                          R"(event Params {"a":"x","b":0.5})",
                                                          R"(event ParamsValue sum=3.000000 {"a":-7})"}));
    // Platform 9 stands in the middle of the list, and "Listed" still reached the event backend
    // named after it, so an unknown value skips one entry and does not end the loop.
    EXPECT_TRUE(log.Contains(Level::Error, "unknown AnalyticPlatform 9 skipped while sending Listed"));
}

// One bool parameter discards the whole event on the event backend; the valid count before it is
// not sent on its own. App events accept the bool and write it as JSON false.
TEST_F(AnalyticManagerTest, UnsupportedParameterDropsTheEventOnTheEventBackendOnly) {
    StartUp();
    events->events.clear();
    LogCapture log;
    manager->SendEvent("Flagged", {{"count", std::int64_t{7}}, {"on", true}});
    manager->SendEvent("FlaggedValue", {{"on", false}}, 1.0f);
    EXPECT_TRUE(events->events.empty());
    EXPECT_TRUE(log.Contains(Level::Error,
                             "FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, "
                             "object> parameters) - Parameter (on) type must be string, float, double, "
                             "int, long"));
    EXPECT_EQ(appEvents->calls.back(), R"(event FlaggedValue sum=1.000000 {"on":false})");
}

TEST_F(AnalyticManagerTest, EmptyBackendListIsLoggedAndSendsNothing) {
    StartUp();
    events->events.clear();
    LogCapture log;
    // The spelled-out vector type selects the backend-list overload, which a bare pair of braces
    // would not do clearly.
    manager->SendEvent("None", std::vector<P>{});
    manager->SendEvent("NoneValue", 1.0f, std::vector<P>{});
    EXPECT_TRUE(events->events.empty());
    Vantora::Qarvel::test::ExpectEachNoPlatformErrorOnce(log);
}

TEST_F(AnalyticManagerTest, UserPropertiesAndBuckets) {
    StartUp();
    events->userProperties.clear();
    manager->SetUserProperty("Text", "abc");
    manager->SetUserProperties({{"A", "1"}, {"B", "2"}});
    const std::vector<int> thresholds{0, 10, 20};
    // A value is reported as the largest threshold not above it: 5 gives 0, 10 gives 10, and both
    // 20 and 25 give 20. The value -1 lies below the lowest threshold and sends nothing, so five
    // calls leave four entries. The dimension below follows the same rule with labels, 15 giving
    // "mid".
    for (int value : {-1, 5, 10, 20, 25}) manager->SetUserProperty("Bucket", value, thresholds);
    manager->SetCustomDimension("Dim", 15, {{"low", 0}, {"mid", 10}, {"high", 20}});
    LogCapture log;
    manager->SetUserProperty("Empty", 3, std::vector<int>{});

    EXPECT_EQ(events->userProperties, (std::vector<std::pair<std::string, std::string>>{{"Text", "abc"},
                                                                                        {"A", "1"},
                                                                                        {"B", "2"},
                                                                                        {"Bucket", "0"},
                                                                                        {"Bucket", "10"},
                                                                                        {"Bucket", "20"},
                                                                                        {"Bucket", "20"},
                                                                                        {"Dim", "mid"}}));
    EXPECT_TRUE(log.Contains(Level::Error, "\"Empty\" has no thresholds"));
}

// The choice made before start-up is remembered and reaches the event backend once, as the single
// false after StartUp. Later changes go straight through, hence the second entry.
TEST_F(AnalyticManagerTest, ConsentBeforeStartUpIsAppliedOnlyWhenItSucceeds) {
    manager->SetConsentStatus(false);
    EXPECT_EQ(design->calls.back(), "submission 0") << "the consent switch is not gated";
    StartUp();
    EXPECT_EQ(events->collection, std::vector<bool>{false});
    manager->SetConsentStatus(true);
    EXPECT_EQ(events->collection, (std::vector<bool>{false, true}));
    EXPECT_EQ(appEvents->calls.back(), "advertiserId 1");
}

// Neither the remembered choice nor one made after the failure reaches the event backend, although
// the manager reports itself initialised.
TEST_F(AnalyticManagerTest, ConsentBeforeAFailedStartUpIsNeverApplied) {
    manager->SetConsentStatus(false);
    StartUp(DependencyStatus::UnavailableOther);
    manager->SetConsentStatus(true);
    EXPECT_TRUE(events->collection.empty());
}

TEST_F(AnalyticManagerTest, AppEventsInitialisationActivationAndFailure) {
    // Must be set before StartUp, since the advertiser id setting is taken from the callback
    // during initialisation.
    canCollect = false;
    StartUp();
    EXPECT_EQ(appEvents->calls, (std::vector<std::string>{"init", "activate", "advertiserId 0"}));
    manager->OnApplicationPause(true);
    manager->OnApplicationPause(false);
    // The last call before the pause was "advertiserId 0", so an "activate" at the end can only
    // come from the pause and resume pair.
    EXPECT_EQ(appEvents->calls.back(), "activate");
}

// Builds its own objects so that the log capture is already running when initialisation fails.
// "init" stays the only app events call: no activation, no advertiser id and no event follow it,
// while the event backend still receives "E".
TEST(AnalyticManagerAppEventsTest, UninitialisedAppEventsDropEventsWithAWarning) {
    engine::test::TestWorld world;
    auto design = std::make_shared<test::FakeDesignEventSdk>();
    auto events = std::make_shared<test::FakeEventSdk>();
    auto appEvents = std::make_shared<test::FakeAppEventsSdk>();
    appEvents->initSucceeds = false;
    LogCapture log;
    auto manager = std::make_shared<Production::AnalyticManager>(
        Production::AnalyticsSdks{design, events, appEvents, [] { return true; }});
    Qarvel::InstallAnalyticManager(manager);
    manager->EnableAnalytics();
    manager->Initialize();
    events->FinishCheck(DependencyStatus::Available);
    world.Step();
    manager->SendEvent("E", {{"k", "v"}});
    EXPECT_TRUE(log.Contains(Level::Warning, "Failed to Initialize the Facebook SDK"));
    EXPECT_TRUE(log.Contains(Level::Warning, "Facebook Analytics not initialized"));
    EXPECT_EQ(appEvents->calls, std::vector<std::string>{"init"});
    EXPECT_EQ(events->events.back().name, "E");
}

}  // namespace
}  // namespace Vantora::Qarvel
