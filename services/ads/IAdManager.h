#pragma once
// The ad layer: the one object through which the services layer and the game's ad facade
// (`QV_AdUtility`) reach ads. The services root installs one implementation (see
// `QV_AdUtility::SetAdManager`): the device one (Production::AdManager, over the mediation
// wrapper) or the offline one (Development::AdManager); tests install scripted fakes.
//
// Events. The five events are members of this base, so every implementation has the same ones
// and subscribers need not know which is installed; implementations raise them:
//   OnSdkInitializedEvent(adUnitId)               the mediation SDK reported its start;
//   Restarted()                                   Restart() has run (the utility manager restarts
//                                                 its initial requests and gap timer on it);
//   OnBannerLoadedEvent(adUnitId, height)         a banner loaded;
//   OnInterstitialShowEvent(adUnitId, result)     every interstitial result;
//   OnRewardedVideoShowEvent(adUnitId, from, result)  every rewarded result, `from` being the
//                                                 placement given to ShowRewardedVideo.
// Results come only after a show that was handed to the mediation: a show refused for any
// reason (nothing loaded, disabled, the interstitial gap) is dropped without a result.
//
// Operations. The six the game's facade needs for rewarded videos and interstitials are pure.
// The others (start-up, the on switch, restarts, gap tables, banners, enabling, rewards) have
// neutral defaults (do nothing, answer false or empty), so a fake written for the facade needs
// only those six; the device and offline layers implement every one.
//
// Main thread only. Implementations report problems to the log and never throw to the caller.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/ads/AdResult.h"
#include "services/ads/records/AdPosition.h"
#include "services/ads/records/MaxAdSize.h"
#include "services/ads/records/MoPubAdManagerConfig.h"
#include "services/ads/records/Reward.h"

namespace Vantora::Qarvel {

class IAdManager {
public:
    virtual ~IAdManager() = default;

    engine::Event<std::string>& OnSdkInitializedEvent() { return _sdkInitialized; }
    engine::Event<>& Restarted() { return _restarted; }
    engine::Event<std::string, float>& OnBannerLoadedEvent() { return _bannerLoaded; }
    engine::Event<std::string, AdResult>& OnInterstitialShowEvent() { return _interstitialShow; }
    engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() { return _rewardedShow; }

    // Start-up and restarts. `container` is the task host of the mediation's request tasks.
    virtual void InitializeMoPub(engine::Component& /*container*/, const MoPubAdManagerConfig& /*config*/,
                                 bool /*isConsentGiven*/) {}
    virtual bool IsMoPubSdkInitialized() { return false; }
    virtual void ReportApplicationOpen(const std::string& /*iTunesAppId*/) {}
    virtual void SetMopubStatus(bool /*enabled*/) {}
    // Resets every ad unit's request state, starts the mediation from the active ad-unit
    // configuration, then raises Restarted.
    virtual void Restart() { _restarted.Raise(); }

    // Banners.
    virtual void RequestBanner(const std::string& /*adUnitId*/, AdPosition /*position*/,
                               MaxAdSize /*adSize*/) {}
    virtual bool IsBannerReady(const std::string& /*adUnitId*/) { return false; }
    virtual bool IsBannerShown(const std::string& /*adUnitId*/) { return false; }
    virtual void ShowBanner(const std::string& /*adUnitId*/) {}
    virtual void HideBanner(const std::string& /*adUnitId*/) {}
    virtual void DestroyBanner(const std::string& /*adUnitId*/) {}
    virtual bool IsBannerEnabled() { return false; }
    virtual void DisableBanner() {}
    virtual void EnableBanner() {}

    // Interstitials.
    virtual void SetInterstitialParameters(const std::vector<int>& /*requestWaitIntervals*/) {}
    virtual void RequestInterstitialAd(const std::string& adUnitId) = 0;
    // Shows an interstitial on the unit when the ad layer's own rules allow one; otherwise
    // nothing is shown and no result follows.
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void DisableInterstitial() {}
    virtual void EnableInterstitial() {}
    virtual bool IsInterstitialEnabled() { return true; }

    // Rewarded videos.
    virtual void SetRewardedVideoParameters(const std::vector<int>& /*requestWaitIntervals*/) {}
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    // Shows a rewarded video on the unit if one is loaded, remembering `from` (the placement)
    // to report it with the result; when none is loaded nothing is shown and no result follows.
    virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
    virtual std::vector<Reward> GetAvailableRewards(const std::string& /*adUnitId*/) { return {}; }
    virtual void SelectReward(const std::string& /*adUnitId*/, const Reward& /*selectedReward*/) {}

protected:
    engine::Event<std::string> _sdkInitialized;
    engine::Event<> _restarted;
    engine::Event<std::string, float> _bannerLoaded;
    engine::Event<std::string, AdResult> _interstitialShow;
    engine::Event<std::string, std::string, AdResult> _rewardedShow;
};

}  // namespace Vantora::Qarvel
