/*
 * Checks the device AdManager, which sits between the game and a mediation wrapper, here a
 * recording fake. The tests make show calls, then compare what reached the wrapper, the analytics
 * and attribution records and the user-property counters. For an interstitial the order of control
 * is the enabled flag, the report of a chance to show, then the loaded state and the utility
 * manager's rule; a rewarded video skips the rule. Other tests cover the start order of the
 * wrapper, restarts, and the events relayed upwards. Tests that need the rule must create the
 * utility manager first, after setting the gap.
 */
#include "services/ads/production/AdManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "services/ads/records/MoPubAdManagerConfig.h"
#include "services/consent/StoredConsent.h"
#include "services/root/Qarvel.h"
#include "services/userproperties/FirebaseUserProperties.h"
#include "tests/services/ads/AdLayerFixture.h"

namespace Vantora::Qarvel::test {
namespace {

using Production::AdManager;

class DeviceAdManagerTest : public AdLayerTest {
protected:
    // (label, value text) of each attribution event with `token`.
    std::vector<std::pair<std::string, std::string>> Reports(const std::string& token) const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : tracking->TrackedEvents()) {
            // Reports of all kinds share one list, so the token picks out one kind; its order is
            // the order of sending.
            if (e.EventToken() != token) continue;
            const auto& list = *e.CallbackList();
            out.emplace_back(list.at(0), list.at(1));
        }
        return out;
    }
};

// A chance to show is reported at most once a second (strictly more than 1 s apart), first with
// the time since start, then with the time since the previous report; each kind on its own clock.
TEST_F(DeviceAdManagerTest, ShowChancesAreReportedAtMostOncePerSecondAsFirstThenGap) {
    struct Row {
        double at;
        bool interstitial, rewarded;                                // which kinds are asked for
        std::optional<std::pair<std::string, std::string>> report;  // label, attribution text
        double value;                                               // the analytics value
    };
    // A refused chance does not move the clock: the call at 43.3 is dropped, and the gap at 45.3
    // is still counted from 42.3, giving 3.00 and not 2.00.
    const std::vector<Row> rows = {
        {42.3, true, false, {{"first", "42.30"}}, 42.3},
        {42.8, true, true, std::nullopt, 0},   // 0.5 s later; the rewarded clock's first: below
        {43.3, true, false, std::nullopt, 0},  // exactly 1 s: not more than 1 s
        {45.3, true, true, {{"gap", "3.00"}}, 3.0},
    };
    std::size_t intReports = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        // Turns the remaining time into frames of 0.1 s: from 42.3 to 42.8 is 5 frames. Rounding
        // is needed because a difference such as 4.999 would otherwise be cut to 4 and leave the
        // clock a frame behind.
        world.Step(static_cast<int>(std::round((row.at - engine::Time::UnscaledTimeAsDouble()) * 10)), 0.1);
        if (row.interstitial) ads->ShowInterstitialAd("int-1");
        if (row.rewarded) ads->ShowRewardedVideo("rv-1", "3MoreKeys");
        const auto attribution = Reports("int_opp");
        const auto sent = Sent("AD_INT_OPP");
        if (!row.report) {
            // A dropped chance must leave the total as it was; the checks below need a fresh
            // report, so the row ends here.
            EXPECT_EQ(attribution.size(), intReports);
            continue;
        }
        ++intReports;
        ASSERT_EQ(attribution.size(), intReports);
        EXPECT_EQ(attribution.back(), *row.report);
        // The design backend gets the value, the event backends the one parameter.
        ASSERT_EQ(sent.size(), 2 * intReports);
        const auto& design = sent[sent.size() - 2];
        EXPECT_EQ(design.platforms, std::vector<AnalyticPlatform>{AnalyticPlatform::GameAnalytics});
        EXPECT_NEAR(*design.value, row.value, 1e-4);
        // The parameter is named after the label, "first" or "gap", so a report with the wrong
        // label is not found here.
        const EventValue* field = sent.back().parameters.Find(row.report->first);
        ASSERT_NE(field, nullptr);
        EXPECT_NEAR(std::get<double>(*field), row.value, 1e-4);
    }
    // The rewarded clock: first at 42.8, then 2.5 s later.
    EXPECT_EQ(Reports("rew_opp"),
              (std::vector<std::pair<std::string, std::string>>{{"first", "42.80"}, {"gap", "2.50"}}));
    // Two rewarded reports, each with two analytics records.
    EXPECT_EQ(Sent("AD_REW_OPP").size(), 4u);
}

// Whether an interstitial is shown: only when enabled, loaded in the wrapper and allowed by the
// utility manager's rule; a refused one is still reported as a chance and counts nothing.
TEST_F(DeviceAdManagerTest, TheInterstitialGateAndWhatEachCaseReportsShowsAndCounts) {
    struct Row {
        const char* name;
        bool disabled, loaded, ruleAllows;
        bool reported, shown;
    };
    const Row rows[] = {
        {"loaded and allowed", false, true, true, true, true},
        {"loaded, the rule refuses", false, true, false, true, false},
        {"not loaded", false, false, true, true, false},
        {"disabled", true, true, true, false, false},
    };
    // With no gap to wait out, the rewarded result raised below is what makes the rule refuse. The
    // gap is set before the manager is created.
    gap = 0;
    CreateUtilityManager();
    double now = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Moving on 5 s per row lets the one-second hold from a rewarded result run out, so the
        // refusal in the second row does not reach the third.
        AdvanceTo(now += 5);
        analytics->ClearRecords();
        wrapper->calls.clear();
        const std::string countBefore = FirebaseUserProperties::QV_count_INT();
        // A new layer per row keeps the disabled flag from leaking into another row, while the
        // wrapper and its call list stay shared.
        auto layer = std::make_shared<AdManager>(wrapper);
        if (row.disabled) layer->DisableInterstitial();
        wrapper->interstitialLoaded = row.loaded;
        // A rewarded result just now closes the rule for a second.
        if (!row.ruleAllows) QV_AdUtility::OnRewardedAdWatched.Raise("rv-1", "x", AdResult::CLOSE);

        layer->ShowInterstitialAd("int-1");
        EXPECT_EQ(Sent("AD_INT_OPP").size(), row.reported ? 2u : 0u);
        EXPECT_EQ(wrapper->Count("ShowInterstitialAd int-1"), row.shown ? 1 : 0);
        // The counter is text and runs on across the rows, so only its change is compared.
        EXPECT_EQ(std::stoi(FirebaseUserProperties::QV_count_INT()) - std::stoi(countBefore),
                  row.shown ? 1 : 0);
        // Ready means enabled and loaded; the rule is not part of it. In the row the rule refuses,
        // this is true although nothing was shown.
        EXPECT_EQ(layer->IsInterstitialReady("int-1"), row.loaded && !row.disabled);
    }
}

TEST_F(DeviceAdManagerTest, DisablingInterstitialsSilencesThemUntilEnabledAgainWithTheKeptUnits) {
    gap = 0;
    CreateUtilityManager();
    AdvanceTo(5);
    wrapper->interstitialLoaded = true;
    auto& host = engine::GameObject::Create("host").AddComponent<CoroutineRunner>();
    // Hands the layer its units. EnableInterstitial takes no ids, so the "int-1" it passes to the
    // wrapper later can only come from what was kept here.
    ads->InitializeMoPub(host, Qarvel::MoPubAdManagerConfig.Get(), true);
    ads->DisableInterstitial();
    ads->ShowInterstitialAd("int-1");
    EXPECT_FALSE(ads->IsInterstitialReady("int-1"));
    EXPECT_FALSE(ads->IsInterstitialEnabled());
    EXPECT_TRUE(Sent("AD_INT_OPP").empty());
    ads->EnableInterstitial();
    EXPECT_EQ(wrapper->calls.back(), "EnableInterstitialAd int-1");
    ads->ShowInterstitialAd("int-1");
    EXPECT_EQ(wrapper->Count("ShowInterstitialAd int-1"), 1);
}

TEST_F(DeviceAdManagerTest, WithoutAUtilityManagerNoInterstitialShowsAndTheLogSaysSoOnce) {
    // No utility manager is created in this test. The ad is loaded, so the missing rule is what
    // stops the show.
    AdvanceTo(5);
    wrapper->interstitialLoaded = true;
    engine::log::LogCapture capture;
    ads->ShowInterstitialAd("int-1");
    // Five seconds later the once-per-second limit no longer applies, so the second call is
    // reported too: 2 chances with 2 records each make 4.
    AdvanceTo(10);
    ads->ShowInterstitialAd("int-1");
    EXPECT_EQ(wrapper->Count("ShowInterstitialAd int-1"), 0);
    EXPECT_EQ(Sent("AD_INT_OPP").size(), 4u);  // both chances are still reported
    // Every entry is counted, since a plain search for the text could not tell one warning from
    // two.
    int warnings = 0;
    for (const auto& entry : capture.Entries())
        warnings += entry.level == engine::log::Level::Warning &&
                    entry.text.find("no ad utility manager") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(DeviceAdManagerTest, ARewardedVideoHasNoGapAndShowsWhenLoadedElseNothingFollows) {
    wrapper->rewardedLoaded = false;
    ads->ShowRewardedVideo("rv-1", "WheelRewarded");  // no utility manager needed either way
    EXPECT_EQ(wrapper->Count("ShowRewardedVideo rv-1 WheelRewarded"), 0);
    EXPECT_EQ(FirebaseUserProperties::QV_count_RV(), "0");
    wrapper->rewardedLoaded = true;
    // The clock has not moved since the refused call, so the limit on reports does not limit the
    // shows themselves. Only this call raises the counter, from 0 to 1.
    ads->ShowRewardedVideo("rv-1", "WheelRewarded");
    EXPECT_EQ(wrapper->Count("ShowRewardedVideo rv-1 WheelRewarded"), 1);
    EXPECT_EQ(FirebaseUserProperties::QV_count_RV(), "1");
}

// The wrapper starts with the first id of the first non-empty list, in the order interstitial,
// rewarded, banner, rich media; then every list is set up, rich media as rewarded units.
TEST_F(DeviceAdManagerTest, InitializeStartsTheWrapperWithTheFirstIdOfTheFirstNonEmptyList) {
    using Units = std::vector<MoPubAdManagerConfig::AdInfo>;
    struct Row {
        Units interstitial, rewarded, banner, richMedia;
        std::optional<std::string> startedWith;
    };
    // Only the first id starts the wrapper: in the first row "i2" appears in the setup call but
    // not in Initialize. With all four lists empty there is no Initialize, yet the four setup
    // calls still come.
    const std::vector<Row> rows = {
        {{{"a", "i1"}, {"b", "i2"}}, {{"c", "r1"}}, {{"d", "b1"}}, {{"e", "m1"}}, "i1"},
        {{}, {{"c", "r1"}, {"c2", "r2"}}, {{"d", "b1"}}, {}, "r1"},
        {{}, {}, {{"d", "b1"}}, {{"e", "m1"}}, "b1"},
        {{}, {}, {}, {{"e", "m1"}}, "m1"},
        {{}, {}, {}, {}, std::nullopt},
    };
    auto& host = engine::GameObject::Create("host").AddComponent<CoroutineRunner>();
    for (const Row& row : rows) {
        // One layer and one wrapper serve all rows, so the calls of the previous row have to go
        // before the full list is compared.
        wrapper->calls.clear();
        MoPubAdManagerConfig config;
        config.InterstitialAdUnits = row.interstitial;
        config.RewardedAdUnits = row.rewarded;
        config.BannerAdUnits = row.banner;
        config.RichMediaAdUnits = row.richMedia;
        ads->InitializeMoPub(host, config, false);

        std::vector<std::string> expected;
        if (row.startedWith) expected.push_back("Initialize " + *row.startedWith + " no-consent");
        // Puts a space before each id, so an empty list leaves the bare call name, as in
        // "SetupBanner".
        auto ids = [](const Units& units) {
            std::string out;
            for (const auto& u : units) out += " " + u.id;
            return out;
        };
        expected.push_back("SetupInterstitial" + ids(row.interstitial));
        expected.push_back("SetupRewardedVideo" + ids(row.rewarded));
        expected.push_back("SetupBanner" + ids(row.banner));
        expected.push_back("SetupRewardedVideo" + ids(row.richMedia));
        EXPECT_EQ(wrapper->calls, expected);
    }
    // InitializeMoPub renames the object of the runner it is given, which was created as "host".
    EXPECT_EQ(host.gameObject().Name(), "MoPubAdManagerCoroutineRunner");
}

TEST_F(DeviceAdManagerTest, RestartResetsTheWrapperStartsItFromTheActiveUnitsWithTheStoredConsent) {
    // Restart starts the wrapper again only when a services root exists. The units and the consent
    // below must be in place before Restart, which reads both.
    Qarvel::CreateServicesRoot({.useOfflineServices = true});
    MoPubAdManagerConfig units;  // the active units: no interstitial, so rewarded comes first
    units.RewardedAdUnits = {{"rewarded", "rv-1"}};
    units.BannerAdUnits = {{"banner", "banner-1"}};
    Qarvel::MoPubAdManagerConfig = units;
    StoredConsent::Set(false);
    int restarted = 0;
    auto s = ads->Restarted().Subscribe([&] { ++restarted; });
    wrapper->calls.clear();
    ads->Restart();
    // Stops the test before the two indexed reads if calls are missing. Calls after the second are
    // left open.
    ASSERT_GE(wrapper->calls.size(), 2u);
    EXPECT_EQ(wrapper->calls[0], "Restart");
    EXPECT_EQ(wrapper->calls[1], "Initialize rv-1 no-consent");
    EXPECT_EQ(restarted, 1);
}

TEST_F(DeviceAdManagerTest, RestartWithoutAServicesRootStartsNothingButStillReportsTheRestart) {
    engine::log::LogCapture capture;
    int restarted = 0;
    auto s = ads->Restarted().Subscribe([&] { ++restarted; });
    ads->Restart();
    // The whole list is compared, so an Initialize or setup call made without a root would fail
    // here.
    EXPECT_EQ(wrapper->calls, std::vector<std::string>{"Restart"});
    EXPECT_EQ(restarted, 1);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "the mediation is not started"));
}

TEST_F(DeviceAdManagerTest, TheWrappersEventsAreRelayedAndBannerLoadsAreCounted) {
    std::vector<std::string> seen;
    auto a = ads->OnSdkInitializedEvent().Subscribe([&](std::string unit) { seen.push_back("sdk " + unit); });
    auto b = ads->OnBannerLoadedEvent().Subscribe([&](std::string unit, float height) {
        seen.push_back("banner " + unit + " " + std::to_string(int(height)));
    });
    auto c = ads->OnInterstitialShowEvent().Subscribe(
        [&](std::string unit, AdResult r) { seen.push_back("int " + unit + " " + std::to_string(int(r))); });
    auto d = ads->OnRewardedVideoShowEvent().Subscribe([&](std::string unit, std::string from, AdResult r) {
        seen.push_back("rew " + unit + " " + from + " " + std::to_string(int(r)));
    });
    wrapper->sdkStarted.Raise("i1");
    wrapper->LoadBanner("banner-1");
    wrapper->FinishInterstitial(AdResult::CLOSE);
    wrapper->rewardedLoaded = true;
    // The show comes before the finish so that the result can carry the placement: "RewardedChest"
    // is given only here and is expected back in the relayed event.
    ads->ShowRewardedVideo("rv-1", "RewardedChest");
    wrapper->FinishRewarded(AdResult::REWARD);
    // The last number of each show result is the enum value, 1 for CLOSE and 3 for REWARD, so
    // reordering AdResult breaks this check.
    EXPECT_EQ(seen, (std::vector<std::string>{"sdk i1", "banner banner-1 50", "int int-1 1",
                                              "rew rv-1 RewardedChest 3"}));
    EXPECT_EQ(FirebaseUserProperties::QV_count_Banner(), "1");
}

TEST_F(DeviceAdManagerTest, ABannerIsAlwaysAskedForAt320By50) {
    // The size passed in is overridden on the way: 728 by 90 goes in and the wrapper is asked for
    // 320 by 50.
    ads->RequestBanner("banner-1", AdPosition::TopCenter, MaxAdSize::Width728Height90);
    EXPECT_EQ(wrapper->calls, std::vector<std::string>{"RequestBanner banner-1 320x50"});
}

}  // namespace
}  // namespace Vantora::Qarvel::test
