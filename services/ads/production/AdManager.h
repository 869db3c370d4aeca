#pragma once
// The device ad layer: the IAdManager the services root installs on the phone build. It stands
// between the game's ad facade and the mediation wrapper (IMoPubAdManager): most operations are
// forwarded unchanged; this class adds the start and restart of the wrapper, the reports of a
// chance to show, the interstitial gate, the show counters of the analytics user properties and
// the relay of the wrapper's events to its own (IAdManager's) events.
//
// Start and restart.
//   InitializeMoPub(container, config, consent) names the container's object
//   "MoPubAdManagerCoroutineRunner", keeps the ids of the four lists (interstitial, rewarded,
//   banner, rich media, each in list order), starts the wrapper with the first id of the first
//   non-empty list in that order (no ids at all: not started), then sets up the interstitial,
//   rewarded, banner and rich-media units, rich media as rewarded units. A failure in the set-up
//   is logged as a warning and ends the set-up.
//   Restart() resets the wrapper, calls InitializeMoPub with the root's mediation task host, the
//   active ad-unit configuration (Qarvel::MoPubAdManagerConfig) and the stored consent flag, and
//   raises Restarted. It is the only path that starts the SDK; the remote configuration calls it
//   at the end of every apply. Without a services root there is no task host: logged, not
//   started, Restarted still raised.
//
// Chance-to-show reports (interstitial and rewarded each on its own clock, unscaled time): a
// show call more than 1 s after the last reported one (strictly) reports again: the first of
// the run as "first" with the time since start, later ones as "gap" with the time since the
// previous report. A report is the attribution event with the opportunity token
// (IAppTrackingManager::Get...OpportunityEventId) and the callback parameter label = the time
// with two decimals, always written with "." (the text is external data and must not follow the
// device's number format), then "AD_INT_OPP" / "AD_REW_OPP" to the design-event backend with the
// time as value and to the event backends with the one parameter label = time. A failure while
// reporting is logged at information level and never reaches the caller.
//
// Shows. ShowInterstitialAd: nothing at all while disabled; else the report, then, only if the
// wrapper has the unit loaded and the ad utility manager's gap rule allows it
// (QarvelUtilityManager::CanShowInterstitial), the "QV_count_INT" user property grows by 1 and
// the wrapper shows it. No utility manager means "cannot show" (logged once per ad layer): the
// gate belongs to it, and a level load must not fail for want of it. ShowRewardedVideo: the
// report, then, if the wrapper has a video, "QV_count_RV" grows by 1 and the wrapper shows it;
// there is no gap for rewarded videos. A show that is refused gives no result event.
//
// Forwarded as they are: IsMoPubSdkInitialized (the wrapper's IsSdkInitialized),
// ReportApplicationOpen, SetMopubStatus (the wrapper's SetStatus), the banner operations
// (RequestBanner always asks for 320 x 50, whatever size is given; EnableBanner passes the kept
// banner ids), the gap tables, the requests, HasRewardedVideo, GetAvailableRewards, SelectReward,
// DestroyInterstitialAd. IsInterstitialReady is false while disabled; DisableInterstitial and
// EnableInterstitial switch the wrapper (enable with the kept interstitial ids) and the flag.
//
// Relays, subscribed at construction: the wrapper's interstitial and rewarded results are raised
// as OnInterstitialShowEvent / OnRewardedVideoShowEvent; a banner load as OnBannerLoadedEvent,
// then "QV_count_Banner" grows by 1 (it counts loads, as the dashboards expect); the SDK-started
// event, given to the constructor because it is not part of IMoPubAdManager, as
// OnSdkInitializedEvent.
//
// The wrapper is given to the constructor and kept for the ad layer's life. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/ads/IAdManager.h"
#include "services/ads/offline/IMoPubAdManager.h"

namespace Vantora::Qarvel::Production {

class AdManager final : public IAdManager {
public:
    // `sdkInitialized` is the wrapper's SDK-started event (may be null); it is subscribed here and
    // not kept.
    explicit AdManager(std::shared_ptr<IMoPubAdManager> wrapper,
                       engine::Event<std::string>* sdkInitialized = nullptr);
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    const std::shared_ptr<IMoPubAdManager>& MoPubAdManager() const { return _moPubAdManager; }

    void InitializeMoPub(engine::Component& container, const MoPubAdManagerConfig& moPubAdManagerConfig,
                         bool isConsentGiven) override;
    bool IsMoPubSdkInitialized() override { return _moPubAdManager->IsSdkInitialized(); }
    void ReportApplicationOpen(const std::string& iTunesAppId) override {
        _moPubAdManager->ReportApplicationOpen(iTunesAppId);
    }
    void SetMopubStatus(bool enabled) override { _moPubAdManager->SetStatus(enabled); }
    void Restart() override;

    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) override;
    bool IsBannerReady(const std::string& adUnitId) override {
        return _moPubAdManager->IsBannerReady(adUnitId);
    }
    bool IsBannerShown(const std::string& adUnitId) override {
        return _moPubAdManager->IsBannerShown(adUnitId);
    }
    void ShowBanner(const std::string& adUnitId) override { _moPubAdManager->ShowBanner(adUnitId); }
    void HideBanner(const std::string& adUnitId) override { _moPubAdManager->HideBanner(adUnitId); }
    void DestroyBanner(const std::string& adUnitId) override { _moPubAdManager->DestroyBanner(adUnitId); }
    bool IsBannerEnabled() override { return _moPubAdManager->IsBannerEnabled(); }
    void DisableBanner() override { _moPubAdManager->DisableBanner(); }
    void EnableBanner() override { _moPubAdManager->EnableBanner(bannerMoPubAdUnits); }

    void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) override {
        _moPubAdManager->SetInterstitialParameters(requestWaitIntervals);
    }
    void RequestInterstitialAd(const std::string& adUnitId) override {
        _moPubAdManager->RequestInterstitialAd(adUnitId);
    }
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override {
        return !isInterstitialDisabled && _moPubAdManager->IsInterstitialReady(adUnitId);
    }
    void DisableInterstitial() override;
    void EnableInterstitial() override;
    bool IsInterstitialEnabled() override { return !isInterstitialDisabled; }
    void DestroyInterstitialAd(const std::string& adUnitId) {
        _moPubAdManager->DestroyInterstitialAd(adUnitId);
    }

    void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) override {
        _moPubAdManager->SetRewardedVideoParameters(requestWaitIntervals);
    }
    void RequestRewardedVideo(const std::string& adUnitId) override {
        _moPubAdManager->RequestRewardedVideo(adUnitId);
    }
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& adUnitId) override {
        return _moPubAdManager->HasRewardedVideo(adUnitId);
    }
    std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) override {
        return _moPubAdManager->GetAvailableRewards(adUnitId);
    }
    void SelectReward(const std::string& adUnitId, const Reward& selectedReward) override {
        _moPubAdManager->SelectReward(adUnitId, selectedReward);
    }

private:
    // Reports a chance to show when more than 1 s has passed since the last report of the kind.
    void ReportShowChance(std::optional<double>& lastAttemptTime, const std::string& token,
                          const char* eventName);
    bool GateAllowsInterstitial();
    void SendAnalyticEvent(const char* eventName, const std::string& field, float time);
    void SendAppTrackingAnalyticEvent(const std::string& eventName, const std::string& label, float time);

    std::shared_ptr<IMoPubAdManager> _moPubAdManager;
    IMoPubAdManager::UnitIds interstitialMoPubAdUnits;
    IMoPubAdManager::UnitIds rewardedVideoMoPubAdUnits;
    IMoPubAdManager::UnitIds bannerMoPubAdUnits;
    IMoPubAdManager::UnitIds rewardedRichMediaMoPubAdUnits;
    // Unscaled time of the last reported chance; none yet in this run = empty.
    std::optional<double> lastIntShowAttemptTime;
    std::optional<double> lastRewShowAttemptTime;
    bool isInterstitialDisabled = false;
    bool _missingGateLogged = false;
    engine::Subscription _sdkInitializedRelay;
    engine::Subscription _interstitialRelay;
    engine::Subscription _rewardedRelay;
    engine::Subscription _bannerRelay;
};

}  // namespace Vantora::Qarvel::Production
