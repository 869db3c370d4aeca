#pragma once
// The mediation wrapper as the ad layer drives it: start-up, the on switch, restarts, and per
// kind of ad (banner, interstitial, rewarded video, rich media) the set-up of its ad units, load
// requests and their gap tables, readiness, shows and their result events. Events are reached
// through accessors; subscribe with an owner or keep the token.
//
// This is the interface the offline wrapper (MoPubAdManager.h here) implements. The device
// wrapper over the ad-mediation SDK comes with the ad layer; it will implement the same
// operations. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/ads/AdResult.h"
#include "services/ads/records/AdPosition.h"
#include "services/ads/records/MaxAdSize.h"
#include "services/ads/records/Reward.h"

namespace Vantora::Qarvel {

class IMoPubAdManager {
public:
    using UnitIds = std::vector<std::string>;

    virtual ~IMoPubAdManager() = default;

    // `container` is the task host on which request routines run.
    virtual void Initialize(engine::Component& container, const std::string& anyAdUnitId,
                            bool isConsentGiven) = 0;
    virtual bool IsSdkInitialized() = 0;
    virtual void EnableLocationSupport(bool shouldUseLocation) = 0;
    virtual void ReportApplicationOpen(const std::string& iTunesAppId) = 0;
    virtual std::string GetSdkName() = 0;
    virtual void SetStatus(bool enabled) = 0;
    virtual void Restart() = 0;
    virtual void RestartInterstitial() = 0;
    virtual void RestartRewardedVideo() = 0;
    virtual void RestartBanner() = 0;

    // Banners.
    virtual engine::Event<std::string, float>& OnBannerLoadedEvent() = 0;  // unit, height
    virtual void SetupBanner(const UnitIds& bannerAdUnits) = 0;
    virtual void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) = 0;
    virtual bool IsBannerReady(const std::string& adUnitId) = 0;
    virtual bool IsBannerShown(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void RefreshBanner(const std::string& adUnitId, const std::string& keywords) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void DisableBanner() = 0;
    virtual void EnableBanner(const UnitIds& bannerAdUnits) = 0;
    virtual bool IsBannerEnabled() = 0;

    // Interstitials.
    virtual engine::Event<std::string, AdResult>& OnInterstitialShowEvent() = 0;  // unit, result
    virtual void SetupInterstitial(const UnitIds& interstitialAdUnits) = 0;
    virtual void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestInterstitialAd(const std::string& adUnitId) = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void DestroyInterstitialAd(const std::string& adUnitId) = 0;
    virtual void DisableInterstitialAd() = 0;
    virtual void EnableInterstitialAd(const UnitIds& interstitialAdUnits) = 0;
    virtual bool IsInterstitialEnabled() = 0;

    // Rewarded videos (rich media units count as rewarded ones).
    virtual engine::Event<std::string, std::string, AdResult>&
    OnRewardedVideoShowEvent() = 0;  // unit, from, result
    virtual void SetupRichMedia(const UnitIds& richMediaAdUnits) = 0;
    virtual void SetupRewardedVideo(const UnitIds& rewardedAdUnits) = 0;
    virtual void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
    virtual std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) = 0;
    virtual void SelectReward(const std::string& adUnitId, const Reward& selectedReward) = 0;
};

}  // namespace Vantora::Qarvel
