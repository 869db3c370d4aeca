// The services root's start-up order, its session handling and the pause forwarding, with
// recording fakes of every service.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/DeepLink.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/ads/IAdManager.h"
#include "services/ads/QV_AdUtility.h"
#include "services/analytics/IAnalyticManager.h"
#include "services/attribution/IAppTrackingManager.h"
#include "services/consent/StoredConsent.h"
#include "services/crash/ICrashReportManager.h"
#include "services/deeplinks/DeepLinkManager.h"
#include "services/root/Qarvel.h"
#include "services/root/SessionCounter.h"
#include "services/social/ISocialPlatformManager.h"
#include "tests/services/consent/ScriptedGDPRManager.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using Trace = std::vector<std::string>;

// Records the calls whose order the tests compare and ignores the event and property calls. The
// recording fakes share one trace, so a single list shows the order across services.
class TraceAnalytics final : public IAnalyticManager {
public:
    explicit TraceAnalytics(Trace& t) : trace(t) {}
    void Initialize() override { trace.push_back("analytics.Initialize"); }
    // Stays false even after Initialize has been called, so the answer does not follow the trace.
    bool IsInitialized() const override { return false; }
    void EnableAnalytics() override { trace.push_back("analytics.Enable"); }
    void DisableAnalytics() override {}
    bool IsEnabled() const override { return true; }
    void SetConsentStatus(bool c) override {
        trace.push_back(std::string("analytics.Consent ") + (c ? "1" : "0"));
    }
    void SendEvent(const std::string&, const std::vector<AnalyticPlatform>&) override {}
    void SendEvent(const std::string&, float, const std::vector<AnalyticPlatform>&) override {}
    void SendEvent(const std::string&, const EventParameters&) override {}
    void SendEvent(const std::string&, const EventParameters&, float) override {}
    void SetCustomDimension(const std::string&, int, const DimensionMap&) override {}
    void SetCustomDimension01(int, const DimensionMap&) override {}
    void SetCustomDimension02(int, const DimensionMap&) override {}
    void SetCustomDimension03(int, const DimensionMap&) override {}
    void SetUserProperty(const std::string&, int, const std::vector<int>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void OnApplicationPause(bool p) override {
        trace.push_back(std::string("analytics.Pause ") + (p ? "1" : "0"));
    }
    void SendEvent(const std::string&, const EventParameters&,
                   const std::vector<AnalyticPlatform>&) override {}
    void SetUserProperties(const UserPropertyList&) override {}
    // A reference to the fixture's trace, which has to outlive every call made on this fake.
    Trace& trace;
};

class TraceAttribution final : public IAppTrackingManager {
public:
    explicit TraceAttribution(Trace& t) : trace(t) {}
    void Initialize(const AppTrackingManagerConfig&) override { trace.push_back("attribution.Initialize"); }
    // The flag is part of the entry, so a test can tell a granted consent from a refused one.
    void TrackUCS(bool c) override {
        trace.push_back(std::string("attribution.TrackUCS ") + (c ? "1" : "0"));
    }
    void TrackEvent(const AppTrackingEvent&) override {}
    std::string GetInterstitialEventId() const override { return ""; }
    std::string GetRewardedEventId() const override { return ""; }
    std::string GetInterstitialOpportunityEventId() const override { return ""; }
    std::string GetRewardedOpportunityEventId() const override { return ""; }
    Trace& trace;
};

class TraceCrash final : public ICrashReportManager {
public:
    explicit TraceCrash(Trace& t) : trace(t) {}
    bool IsCrashReportCollectionEnabled() override { return true; }
    void SetIsCrashReportCollectionEnabled(bool) override {}
    void Initialize() override { trace.push_back("crash.Initialize"); }
    void Log(const std::string&) override {}
    void LogException(const std::exception&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    Trace& trace;
};

// Records start-up and sign-in calls. The tests can change whether the player counts as
// authenticated, while the remembered sign-in is fixed at true.
class TraceSocial final : public ISocialPlatformManager {
public:
    explicit TraceSocial(Trace& t) : trace(t) {}
    engine::Event<bool>& AuthenticateCallback() override { return auth; }
    engine::Event<std::int64_t, std::string, bool>& ReportScoreCalback() override { return score; }
    engine::Event<std::string, double, bool>& ReportProgressCallback() override { return progress; }
    engine::Event<std::string, int, bool>& IncrementAchievementCallback() override { return increment; }
    void Initialize(bool log) override {
        trace.push_back(std::string("social.Initialize ") + (log ? "1" : "0"));
    }
    // Leaves the callback uncalled; the entry is there so that an extra sign-in by the root would
    // break the expected trace.
    void Authenticate(AuthenticateDone) override { trace.push_back("social.Authenticate"); }
    bool IsAuthenticated() override { return authenticated; }
    // A remembered sign-in is the case in which the root could be tempted to authenticate a second
    // time after Initialize.
    bool IsLoggedin() override { return true; }
    void SetIsLoggedin(bool l) override {
        trace.push_back(std::string("social.SetIsLoggedin ") + (l ? "1" : "0"));
    }
    void ReportScore(std::int64_t, const std::string&) override {}
    void ReportProgress(const std::string&, double) override {}
    void IncrementAchievement(const std::string&, int) override {}
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
    void SignOut() override {}
    void OnApplicationPause(bool) override {}
    // The accessors above return references, so the events must live as long as the fake.
    engine::Event<bool> auth;
    engine::Event<std::int64_t, std::string, bool> score;
    engine::Event<std::string, double, bool> progress;
    engine::Event<std::string, int, bool> increment;
    bool authenticated = true;
    Trace& trace;
};

// An ad layer whose SDK start-up report the test raises.
class SdkReportingAdManager final : public IAdManager {
public:
    void RequestInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    void RequestRewardedVideo(const std::string&) override {}
    void ShowRewardedVideo(const std::string&, const std::string&) override {}
    bool HasRewardedVideo(const std::string&) override { return false; }
    // Raises the inherited event by hand, which lets a test choose the moment at which the consent
    // flow begins.
    void ReportSdkStart() { _sdkInitialized.Raise("unit"); }
};

class QarvelStartUpTest : public ::testing::Test {
protected:
    // Everything is installed before Boot, because the root already uses analytics, attribution
    // and the clock during its wake. The preference store is opened first.
    QarvelStartUpTest() {
        engine::PlayerPrefs::Open(world.DataDir());
        Qarvel::InstallAnalyticManager(std::make_shared<TraceAnalytics>(trace));
        Qarvel::InstallAppTrackingManager(std::make_shared<TraceAttribution>(trace));
        Qarvel::InstallCrashReportManager(std::make_shared<TraceCrash>(trace));
        Qarvel::InstallSocialPlatformManager(social);
        // Puts the dialog in the same trace as the service calls, so its place among them can be
        // checked.
        gdpr->onShowDialog = [this] { trace.push_back("consent.ShowDialog"); };
        Qarvel::InstallGDPRManager(gdpr);
        QV_AdUtility::SetAdManager(ads);
        // The clock reads the fixture's member on each call, so a test moves time on by adding to
        // now.
        SessionCounter::SetClock([this] { return now; });
    }

    // The root as the boot scene makes it: the remote-configuration module set before the wake.
    Qarvel& Boot() {
        // The batch ends when Boot returns, after both callbacks are in place, and the wake calls
        // are in the trace by then. Without it the root could wake with an empty module.
        engine::World::WakeBatch batch;
        Qarvel& root = Qarvel::CreateServicesRoot();
        root._rCManager.Initialize = [this] { trace.push_back("rc.Initialize"); };
        root._rCManager.InGameFetch = [this] { trace.push_back("rc.InGameFetch"); };
        return root;
    }

    // For tests that care how often a call was made and not where it stands among the others.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), call));
    }

    engine::test::TestWorld world;
    // Must be declared before social, whose initializer below takes a reference to it.
    Trace trace;
    std::shared_ptr<TraceSocial> social = std::make_shared<TraceSocial>(trace);
    std::shared_ptr<test::ScriptedGDPRManager> gdpr = std::make_shared<test::ScriptedGDPRManager>();
    std::shared_ptr<SdkReportingAdManager> ads = std::make_shared<SdkReportingAdManager>();
    // A fixed midnight, so the stored session date is a predictable text.
    SessionCounter::TimePoint now = std::chrono::sys_days(std::chrono::year(2026) / 5 / 2);
};

TEST_F(QarvelStartUpTest, WakeThenStartBringTheServicesUpInOrder) {
    // Set before Boot, since the wake reads it. The braces hold a name and its value, so campaign
    // maps to spring.
    engine::DeepLink::SetLaunchURL("game://open?{campaign},{spring}");
    Boot();
    EXPECT_EQ(trace, (Trace{"analytics.Enable", "attribution.Initialize"})) << "the wake";
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("campaign"), "spring")
        << "deep links are read in the wake";
    EXPECT_EQ(SessionCounter::LastSessionDate(), "05/02/2026 00:00:00") << "the day count runs in the wake";
    // The wake stores the date but does not count a session; the count goes to 1 in the step
    // below.
    EXPECT_EQ(SessionCounter::SessionCount(), 0);

    // Drops the wake's entries, so the next comparison covers the start alone.
    trace.clear();
    world.Step();
    EXPECT_EQ(trace, (Trace{"analytics.Initialize", "social.Initialize 0", "crash.Initialize"}))
        << "one sign-in only: Initialize signs in by itself when one is remembered";
    EXPECT_EQ(SessionCounter::SessionCount(), 1);
    EXPECT_EQ(Count("rc.InGameFetch"), 0) << "the first session is the start-up fetch's";
}

TEST_F(QarvelStartUpTest, EveryLaterNewSessionFetchesOnceAndAShortPauseDoesNot) {
    Qarvel& root = Boot();
    world.Step();

    root.OnApplicationPause(true);
    // 100 milliseconds short of a minute: the same session goes on and nothing is fetched.
    now += std::chrono::milliseconds(59'900);
    root.OnApplicationPause(false);
    EXPECT_EQ(Count("rc.InGameFetch"), 0);

    root.OnApplicationPause(true);
    // Exactly 60 seconds is already enough for a new session, so the limit is inclusive.
    now += std::chrono::seconds(60);
    root.OnApplicationPause(false);
    EXPECT_EQ(Count("rc.InGameFetch"), 1);
    // One session from the start and one from the pause of a minute; the shorter pause added none.
    EXPECT_EQ(SessionCounter::SessionCount(), 2);

    root.OnApplicationPause(true);
    // However long the pause, it opens one new session: three hours add a single fetch.
    now += std::chrono::hours(3);
    root.OnApplicationPause(false);
    EXPECT_EQ(Count("rc.InGameFetch"), 2);
}

TEST_F(QarvelStartUpTest, PauseRemembersTheSignInThenTellsSessionsAndAnalytics) {
    Qarvel& root = Boot();
    world.Step();
    trace.clear();
    // Differs from the fake's default of true, so the 0 in the trace shows that the root passes on
    // the state at the time of the pause.
    social->authenticated = false;
    root.OnApplicationPause(true);
    root.OnApplicationPause(false);
    // The sign-in state is stored on pausing, ahead of analytics, and is not written again on
    // resuming.
    EXPECT_EQ(trace, (Trace{"social.SetIsLoggedin 0", "analytics.Pause 1", "analytics.Pause 0"}));
}

TEST_F(QarvelStartUpTest, TheAdSdkStartUpReportDrivesTheConsentFlow) {
    Boot();
    world.Step();
    trace.clear();

    // With a dialog needed, the report leads to the dialog and no consent value goes to any
    // service yet.
    gdpr->needsDialog = true;
    ads->ReportSdkStart();
    EXPECT_EQ(trace, (Trace{"consent.ShowDialog"})) << "analytics waits for the dialog's answer";

    trace.clear();
    StoredConsent::Set(true);
    // The answer arrives as a change from Unknown to Denied, and both services are told 0,
    // attribution first.
    gdpr->changed.Raise(Consent::Status::Unknown, Consent::Status::Denied, false);
    EXPECT_EQ(trace, (Trace{"attribution.TrackUCS 0", "analytics.Consent 0"}));

    trace.clear();
    // No dialog is needed now and collecting is not allowed, so the report leads straight to
    // analytics.
    gdpr->needsDialog = false;
    gdpr->canCollect = false;
    ads->ReportSdkStart();
    EXPECT_EQ(trace, (Trace{"analytics.Consent 0"}))
        << "a refusal is passed on; attribution hears only changes";
}

TEST_F(QarvelStartUpTest, InitializeRemoteConfigStartsTheModuleOrSaysThereIsNone) {
    Qarvel& root = Boot();
    // The start has not run, and the wake does not initialize the module, so the count of 1 comes
    // from this call.
    root.InitializeRemoteConfig();
    EXPECT_EQ(Count("rc.Initialize"), 1);
    // An empty module has neither callback set. The second call must cope with that, and the count
    // staying at 1 shows that the old callback is gone.
    root._rCManager = {};
    root.InitializeRemoteConfig();  // logged, nothing else
    EXPECT_EQ(Count("rc.Initialize"), 1);
}

}  // namespace
}  // namespace Vantora::Qarvel
