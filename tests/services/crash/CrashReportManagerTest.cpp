/*
 * Checks how the production crash manager shares one Firebase start-up with other callers, and
 * what it and the offline manager do with reports. A counting event SDK stands behind
 * FirebaseManager, so a second dependency check would show up in its counter. Start-up results
 * arrive when the test world is stepped, so the tests can look at the state before and after that
 * step. The report tests read the file in the world's data directory, or check that there is none.
 */
#include "services/crash/production/CrashReportManager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "services/crash/offline/CrashReportManager.h"
#include "services/crash/sdk/LocalCrashReportSdk.h"
#include "services/root/JsonLinesFile.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::Production {
namespace {

// An event SDK whose dependency check answers with a chosen status and counts its calls.
class CountingEventSdk final : public IEventSdk {
public:
    explicit CountingEventSdk(DependencyStatus result) : _result(result) {}
    // The continuation runs inside this call, so a delay the tests see before the result counts
    // comes from FirebaseManager and not from this SDK.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override {
        ++checks;
        continuation(_result);
    }
    void LogEvent(const std::string&, const std::vector<EventParameter>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    FirebaseLogLevel LogLevel() const override { return FirebaseLogLevel::Info; }
    void SetLogLevel(FirebaseLogLevel) override {}

    int checks = 0;

private:
    DependencyStatus _result;
};

// The world is a member, so it is already built when the constructor body opens PlayerPrefs in its
// data directory.
class CrashReportManagerTest : public ::testing::Test {
protected:
    CrashReportManagerTest() { engine::PlayerPrefs::Open(world.DataDir()); }
    std::shared_ptr<CountingEventSdk> UseEventSdk(DependencyStatus result) {
        // The SDK must be installed before a manager calls Initialize. The returned pointer lets
        // the test read the counter afterwards.
        auto sdk = std::make_shared<CountingEventSdk>(result);
        FirebaseManager::UseSdk(sdk);
        return sdk;
    }

    engine::test::TestWorld world;
};

TEST_F(CrashReportManagerTest, StartsTheSharedStartUpOrWaitsForIt) {
    auto sdk = UseEventSdk(DependencyStatus::Available);
    CrashReportManager crash;
    crash.Initialize();
    EXPECT_EQ(sdk->checks, 1);
    // The SDK has answered by now, yet the status is still Initializing: the outcome is taken up
    // in the next world step.
    EXPECT_EQ(FirebaseManager::InitializeStatus(), FirebaseInitializeStatus::Initializing);
    crash.Initialize();  // while under way: waits, does not subscribe again
    EXPECT_EQ(FirebaseManager::OnInitializeFinish.Count(), 1u);
    EXPECT_FALSE(crash.IsInitialized());
    world.Step();
    EXPECT_TRUE(crash.IsInitialized());
    EXPECT_EQ(sdk->checks, 1);
}

// This test uses no fixture because each result needs its own world and its own start-up. With
// Available the manager is ready straight after Initialize, with no further step. With
// UnavailableMissing it stays uninitialized, and the check count of 1 shows it did not retry.
TEST(CrashReportManagerStartUpTest, TakesAnEndedStartUpAtOnceWithoutStartingItAgain) {
    for (const auto& [result, initialized] : {std::pair{DependencyStatus::Available, true},
                                              std::pair{DependencyStatus::UnavailableMissing, false}}) {
        engine::test::TestWorld fresh;
        auto sdk = std::make_shared<CountingEventSdk>(result);
        FirebaseManager::UseSdk(sdk);
        FirebaseManager::Initialize();  // the analytics started it
        fresh.Step();
        CrashReportManager crash;
        crash.Initialize();
        EXPECT_EQ(crash.IsInitialized(), initialized);
        EXPECT_EQ(sdk->checks, 1);
    }
}

TEST_F(CrashReportManagerTest, TheLocalServiceWritesWhatItCollectsAsJsonLines) {
    CrashReportManager crash;  // before any start-up: calls go to the service at once
    EXPECT_TRUE(crash.IsCrashReportCollectionEnabled());
    crash.Log("level 3 started");
    crash.LogException(std::out_of_range("slot 9"));
    crash.SetCustomKey("level", "3");
    crash.SetUserId("player-1");
    crash.SetIsCrashReportCollectionEnabled(false);
    crash.Log("not collected");
    EXPECT_FALSE(crash.IsCrashReportCollectionEnabled());

    const auto lines = ReadJsonLines(world.DataDir() / CrashReportsFileName);
    // Six calls would give six lines if the switch were ignored. The Log after it is dropped,
    // while the switch change itself is recorded as the fifth line. This must be an ASSERT, since
    // the lines are indexed below.
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines) EXPECT_TRUE(line.contains("timestamp"));
    // Timestamps differ from run to run, so they are checked for presence above and removed before
    // the exact comparison.
    auto without = [&](std::size_t i) {
        auto line = lines[i];
        line.erase("timestamp");
        return line.dump();
    };
    EXPECT_EQ(without(0), R"({"type":"log","message":"level 3 started"})");
    EXPECT_EQ(without(1), R"({"type":"exception","exceptionType":"std::out_of_range","message":"slot 9"})");
    EXPECT_EQ(without(2), R"({"type":"customKey","key":"level","value":"3"})");
    EXPECT_EQ(without(3), R"({"type":"userId","userId":"player-1"})");
    EXPECT_EQ(without(4), R"({"type":"collectionEnabled","enabled":false})");
}

TEST_F(CrashReportManagerTest, TheOfflineManagerKeepsOnlyTheSwitch) {
    Development::CrashReportManager crash;
    crash.Initialize();
    crash.Log("x");
    crash.LogException(std::runtime_error("y"));
    EXPECT_TRUE(crash.IsCrashReportCollectionEnabled());
    crash.SetIsCrashReportCollectionEnabled(false);
    EXPECT_FALSE(crash.IsCrashReportCollectionEnabled());
    // No file at all, not even an empty one: the two reports made while the switch was on were
    // also dropped.
    EXPECT_FALSE(std::filesystem::exists(world.DataDir() / CrashReportsFileName));
}

}  // namespace
}  // namespace Vantora::Qarvel::Production
