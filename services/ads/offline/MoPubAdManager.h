#pragma once
// The offline mediation wrapper: simulates ad loading without an SDK.
//
// Every ad unit of a kind has a request record (AdRequestStatus, and the handle of its request
// routine). Nothing happens while the wrapper is switched off (SetStatus(false), the initial
// state): requests are ignored, interstitials and rewarded videos read not ready, ShowBanner does
// nothing (IsBannerReady still reports a filled banner).
//
// Request routine (interstitial and rewarded units), a task on the container given to
// Initialize, at most one per unit:
//   1. a unit that is not NONE (loading, loaded or failed) ends the routine at once;
//   2. REQUESTING; then, until an attempt fills: wait while the network is unreachable (1 s of
//      real time at a time, engine::Network), wait table[index] seconds of real time (0 = the next
//      frame), attempt: FILLED 85 in 100, NO_FILL 10, ERROR 5 (a uniform draw 0..99: < 85, < 95,
//      else). The index starts at 0 and grows by one per attempt up to the table's last entry, so
//      with {6, 16, 36, 61} the attempts come 6, 22, 58, 119, 180, ... seconds after the request.
//   Waits count real time, so they go on while the game's time scale is 0. Starting a routine
//   runs it to its first wait inside the call.
// Banners: one draw per RequestBanner, no routine and no retry: FILLED raises
// OnBannerLoadedEvent(unit, 50) and shows the banner; NO_FILL and ERROR hide it; in every case the
// unit's should-show flag is then set.
// Shows: an interstitial raises (unit, CLOSE), goes back to NONE and is requested again at once; a
// rewarded video draws REWARD 85 / CLOSE 10 / ERROR 5, raises (unit, from, result) and stays NONE
// until requested again.
//
// Gap tables are copied (SetInterstitialParameters / SetRewardedVideoParameters). An empty table
// would leave no wait to take: it is logged once and read as {0}. Unit ids not set up are ignored
// by every operation and read not ready. The wrapper writes nothing to the log otherwise.
//
// Destroying the wrapper stops its routines. The draw comes from the world's random source;
// SetRandomDraw lets a test script it. Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "services/ads/offline/IMoPubAdManager.h"
#include "services/ads/records/AdRequestData.h"

namespace Vantora::Qarvel::Development {

class MoPubAdManager final : public IMoPubAdManager {
public:
    MoPubAdManager() = default;
    MoPubAdManager(const MoPubAdManager&) = delete;
    MoPubAdManager& operator=(const MoPubAdManager&) = delete;
    ~MoPubAdManager() override;

    void Initialize(engine::Component& container, const std::string& anyAdUnitId,
                    bool isConsentGiven) override;
    bool IsSdkInitialized() override { return true; }
    void EnableLocationSupport(bool) override {}
    void ReportApplicationOpen(const std::string&) override {}
    std::string GetSdkName() override { return "TestSDK"; }
    void SetStatus(bool enabled) override { isEnabled = enabled; }
    void Restart() override;
    void RestartInterstitial() override { RestartKind(interstitialAdUnitRequestMapping); }
    void RestartRewardedVideo() override { RestartKind(rewardedAdUnitRequestMapping); }
    void RestartBanner() override;

    engine::Event<std::string, float>& OnBannerLoadedEvent() override { return _bannerLoaded; }
    void SetupBanner(const UnitIds& bannerAdUnits) override;
    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) override;
    bool IsBannerReady(const std::string& adUnitId) override;
    bool IsBannerShown(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void RefreshBanner(const std::string&, const std::string&) override {}
    void DestroyBanner(const std::string& adUnitId) override;
    void DisableBanner() override;
    void EnableBanner(const UnitIds& bannerAdUnits) override { SetupBanner(bannerAdUnits); }
    bool IsBannerEnabled() override { return !bannerAdUnitRequestMapping.empty(); }

    engine::Event<std::string, AdResult>& OnInterstitialShowEvent() override { return _interstitialShow; }
    void SetupInterstitial(const UnitIds& interstitialAdUnits) override;
    void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) override;
    void RequestInterstitialAd(const std::string& adUnitId) override;
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void DestroyInterstitialAd(const std::string& adUnitId) override;
    void DisableInterstitialAd() override;
    void EnableInterstitialAd(const UnitIds& interstitialAdUnits) override {
        SetupInterstitial(interstitialAdUnits);
    }
    bool IsInterstitialEnabled() override { return !interstitialAdUnitRequestMapping.empty(); }

    engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() override {
        return _rewardedShow;
    }
    void SetupRichMedia(const UnitIds& richMediaAdUnits) override { SetupRewardedVideo(richMediaAdUnits); }
    void SetupRewardedVideo(const UnitIds& rewardedAdUnits) override;
    void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) override;
    void RequestRewardedVideo(const std::string& adUnitId) override;
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& adUnitId) override;
    std::vector<Reward> GetAvailableRewards(const std::string&) override { return {}; }
    void SelectReward(const std::string&, const Reward&) override {}

    // A draw in 0..99; the default uses engine::Random.
    void SetRandomDraw(std::function<int()> draw) { _draw = std::move(draw); }
    // A unit's request status, or nullopt when the kind has no such unit.
    std::optional<AdRequestStatus> InterstitialStatus(const std::string& adUnitId) const;
    std::optional<AdRequestStatus> RewardedStatus(const std::string& adUnitId) const;
    std::optional<AdRequestStatus> BannerStatus(const std::string& adUnitId) const;

private:
    using Records = std::map<std::string, AdRequestData, std::less<>>;
    enum class Kind { Interstitial, Rewarded };

    int Draw();
    Records& RecordsOf(Kind kind) {
        return kind == Kind::Interstitial ? interstitialAdUnitRequestMapping : rewardedAdUnitRequestMapping;
    }
    static void AddUnits(Records& records, const UnitIds& units);
    static void RestartKind(Records& records);
    void SetIntervals(std::vector<int>& table, const std::vector<int>& intervals, const char* kind);
    void StartRequest(Kind kind, const std::string& adUnitId);
    bool IsFilled(Kind kind, const std::string& adUnitId);
    engine::Task RequestRoutine(Kind kind, std::string adUnitId, std::size_t intervalIndex);

    engine::Ref<engine::Component> container;
    bool isEnabled = false;
    Records bannerAdUnitRequestMapping;
    std::map<std::string, bool, std::less<>> bannerAdUnitShownMapping;
    Records interstitialAdUnitRequestMapping;
    Records rewardedAdUnitRequestMapping;
    std::vector<int> interstitialRequestIntervals{0};
    std::vector<int> rewardedRequestIntervals{0};
    engine::Event<std::string, float> _bannerLoaded;
    engine::Event<std::string, AdResult> _interstitialShow;
    engine::Event<std::string, std::string, AdResult> _rewardedShow;
    std::function<int()> _draw;
};

}  // namespace Vantora::Qarvel::Development
