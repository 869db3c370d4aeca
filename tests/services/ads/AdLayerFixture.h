/*
 * AdLayerTest puts the real Production::AdManager between the QV_AdUtility facade and
 * ScriptedMoPubAdManager. Calls travel down from the facade or the utility manager to the wrapper,
 * where they become lines of text. Results travel up when a test calls one of the Finish or Load
 * helpers, which raise the wrapper's events. Time moves only when the test steps the world, so
 * rules that depend on a gap between ads can be checked at exact moments.
 */
#pragma once
// The device ad layer over a scripted mediation wrapper, in a test world with recording analytics
// and attribution, one ad unit per list and the gap of the interstitial rule set by the test.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "services/ads/QV_AdUtility.h"
#include "services/ads/offline/IMoPubAdManager.h"
#include "services/ads/production/AdManager.h"
#include "services/ads/utility/QarvelUtilityManager.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/attribution/offline/AppTrackingManager.h"
#include "services/root/Qarvel.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::test {

// A mediation wrapper that loads nothing by itself: the test says what is loaded and when a show
// ends. Every call is recorded as "Operation arg ...".
class ScriptedMoPubAdManager final : public IMoPubAdManager {
public:
    bool sdkInitialized = true;
    // Stays as the test set it: showing an interstitial does not use it up, unlike
    // `rewardedLoaded`.
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    std::vector<std::string> calls;
    // The constructor of AdLayerTest hands the address of this event to the ad layer, and a test
    // raises it to play the start of the SDK.
    engine::Event<std::string> sdkStarted;

    // The interstitial or rewarded video being shown ends with `result`.
    void FinishInterstitial(AdResult result) { _interstitialShow.Raise("int-1", result); }
    // Needs an earlier ShowRewardedVideo with a non-empty placement, since the stored placement is
    // also the sign that a video is running.
    void FinishRewarded(AdResult result) {
        ASSERT_FALSE(_rewardedFrom.empty()) << "no rewarded video is showing";
        // The placement is taken out before the event is raised. A listener that shows the next
        // video from inside its handler then sets a new placement that nothing here wipes
        // afterwards.
        const std::string from = std::exchange(_rewardedFrom, {});
        _rewardedShow.Raise("rv-1", from, result);
    }
    void LoadBanner(const std::string& unit) { _bannerLoaded.Raise(unit, 50); }
    // Compares the whole text, arguments included: "ShowInterstitialAd int-1" is counted, while
    // "ShowInterstitialAd" alone gives 0.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    void Initialize(engine::Component&, const std::string& anyAdUnitId, bool consent) override {
        Record("Initialize " + anyAdUnitId + (consent ? " consent" : " no-consent"));
    }
    bool IsSdkInitialized() override { return sdkInitialized; }
    void EnableLocationSupport(bool) override {}
    void ReportApplicationOpen(const std::string&) override {}
    std::string GetSdkName() override { return "scripted"; }
    void SetStatus(bool enabled) override { Record(enabled ? "SetStatus on" : "SetStatus off"); }
    void Restart() override { Record("Restart"); }
    void RestartInterstitial() override {}
    void RestartRewardedVideo() override {}
    void RestartBanner() override {}

    engine::Event<std::string, float>& OnBannerLoadedEvent() override { return _bannerLoaded; }
    void SetupBanner(const UnitIds& ids) override { Record("SetupBanner" + Join(ids)); }
    void RequestBanner(const std::string& unit, AdPosition, MaxAdSize size) override {
        // Only the size is put into the record; the position is not, so a test cannot check it
        // from `calls`.
        Record("RequestBanner " + unit + (size == MaxAdSize::Width320Height50 ? " 320x50" : " other"));
    }
    bool IsBannerReady(const std::string&) override { return false; }
    bool IsBannerShown(const std::string&) override { return false; }
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void RefreshBanner(const std::string&, const std::string&) override {}
    void DestroyBanner(const std::string&) override {}
    void DisableBanner() override {}
    void EnableBanner(const UnitIds&) override {}
    bool IsBannerEnabled() override { return true; }

    engine::Event<std::string, AdResult>& OnInterstitialShowEvent() override { return _interstitialShow; }
    void SetupInterstitial(const UnitIds& ids) override { Record("SetupInterstitial" + Join(ids)); }
    void SetInterstitialParameters(const std::vector<int>&) override {}
    void RequestInterstitialAd(const std::string& unit) override { Record("RequestInterstitialAd " + unit); }
    void ShowInterstitialAd(const std::string& unit) override { Record("ShowInterstitialAd " + unit); }
    bool IsInterstitialReady(const std::string&) override { return interstitialLoaded; }
    void DestroyInterstitialAd(const std::string&) override {}
    void DisableInterstitialAd() override { Record("DisableInterstitialAd"); }
    void EnableInterstitialAd(const UnitIds& ids) override { Record("EnableInterstitialAd" + Join(ids)); }
    bool IsInterstitialEnabled() override { return true; }

    engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() override {
        return _rewardedShow;
    }
    void SetupRichMedia(const UnitIds&) override {}
    void SetupRewardedVideo(const UnitIds& ids) override { Record("SetupRewardedVideo" + Join(ids)); }
    void SetRewardedVideoParameters(const std::vector<int>&) override {}
    void RequestRewardedVideo(const std::string& unit) override { Record("RequestRewardedVideo " + unit); }
    // Does not look at `rewardedLoaded` before recording, so a test sees each show that the ad
    // layer lets through. Clearing the flag makes one load good for one show: the test has to set
    // it again for the next video.
    void ShowRewardedVideo(const std::string& unit, const std::string& from) override {
        Record("ShowRewardedVideo " + unit + " " + from);
        _rewardedFrom = from;
        rewardedLoaded = false;
    }
    bool HasRewardedVideo(const std::string&) override { return rewardedLoaded; }
    std::vector<Reward> GetAvailableRewards(const std::string&) override { return {}; }
    void SelectReward(const std::string&, const Reward&) override {}

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
    // Puts a space before each id, so the result can be glued to an operation name: {"int-1"}
    // gives "SetupInterstitial int-1", and an empty list leaves just "SetupInterstitial".
    static std::string Join(const UnitIds& ids) {
        std::string out;
        for (const auto& id : ids) out += " " + id;
        return out;
    }

    engine::Event<std::string, float> _bannerLoaded;
    engine::Event<std::string, AdResult> _interstitialShow;
    engine::Event<std::string, std::string, AdResult> _rewardedShow;
    // Placement of the running rewarded video; empty means that none is running.
    std::string _rewardedFrom;
};

class AdLayerTest : public ::testing::Test {
protected:
    // Length of one stepped frame in seconds, and so the finest time that AdvanceTo can reach.
    static constexpr double kFrame = 0.5;

    AdLayerTest() {
        // The store is opened on the world's own directory before a service is installed or
        // initialized, so whatever they read or write from here on goes to this test's data.
        engine::PlayerPrefs::Open(world.DataDir());
        Qarvel::InstallAnalyticManager(analytics);
        Qarvel::InstallAppTrackingManager(tracking);
        analytics->Initialize();
        AppTrackingManagerConfig tokens;
        tokens.interstitialOppEventId = "int_opp";
        tokens.rewardedOppEventId = "rew_opp";
        tracking->Initialize(tokens);

        MoPubAdManagerConfig units;
        units.InterstitialAdUnits = {{"interstitial", "int-1"}};
        units.RewardedAdUnits = {{"rewarded", "rv-1"}};
        units.BannerAdUnits = {{"banner", "banner-1"}};
        // The units are in place before the ad layer is made and installed, so a lookup at either
        // of those moments finds them. Their ids match the ones that FinishInterstitial and
        // FinishRewarded raise; change them together.
        Qarvel::MoPubAdManagerConfig = units;

        // The second argument is a plain pointer into the wrapper, so the wrapper has to outlive
        // the ad layer. The fixture declares `wrapper` before `ads` and therefore lets go of it
        // later.
        ads = std::make_shared<Production::AdManager>(wrapper, &wrapper->sdkStarted);
        QV_AdUtility::SetAdManager(ads);
        // Reads `gap` at each call, so a test may change it halfway through. The lambda holds
        // `this` and is valid only while the fixture lives.
        QarvelUtilityManager::SetInterstitialShowGapSource([this] { return gap; });
    }

    // The ad utility manager on its own object (it wires itself to the installed ad layer).
    QarvelUtilityManager& CreateUtilityManager() {
        return engine::GameObject::Create("utility").AddComponent<QarvelUtilityManager>();
    }

    // Runs frames of kFrame until unscaled time is `seconds`.
    void AdvanceTo(double seconds) {
        // The distance is turned into whole frames: from 0 to 15 is 15 / 0.5 = 30 frames. Rounding
        // absorbs small floating-point residue, but also moves a target that is off the grid: 15.2
        // gives 30.4 and so 30 frames, which stops at 15.
        const double frames = std::round((seconds - engine::Time::UnscaledTimeAsDouble()) / kFrame);
        ASSERT_GE(frames, 0) << "time runs forwards only";
        world.Step(static_cast<int>(frames), kFrame);
    }

    std::vector<Development::AnalyticManager::SentEvent> Sent(const std::string& name) const {
        return analytics->EventsNamed(name);
    }

    // Comes before the services so that they are made inside a running world and released before
    // it goes.
    engine::test::TestWorld world;
    std::shared_ptr<Development::AnalyticManager> analytics =
        std::make_shared<Development::AnalyticManager>();
    std::shared_ptr<Development::AppTrackingManager> tracking =
        std::make_shared<Development::AppTrackingManager>();
    std::shared_ptr<ScriptedMoPubAdManager> wrapper = std::make_shared<ScriptedMoPubAdManager>();
    std::shared_ptr<Production::AdManager> ads;
    // The value that the gap source above hands to the interstitial rule; a test writes it
    // directly.
    int gap = 15;
};

}  // namespace Vantora::Qarvel::test
