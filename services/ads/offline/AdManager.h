#pragma once
// The offline ad layer: always has an ad, and every show reports its result at once, inside the
// call. It needs no SDK and does not drive the offline mediation wrapper; it only holds one
// shared wrapper (per world) for its on switch and relays that wrapper's banner-loaded event.
//
// - Interstitials: ready unless disabled (DisableInterstitial); a show raises
//   OnInterstitialShowEvent(unit, CLOSE) unless disabled.
// - Rewarded videos: always available; a show raises OnRewardedVideoShowEvent(unit, from, result)
//   with CLOSE 11 in 100 and REWARD 89 in 100 (a uniform draw 0..99: <= 10, else), but only when
//   someone listens: with no listener nothing is drawn and nothing happens.
// - Banners: one ready/shown pair for all units (the unit id is not used); request makes it
//   ready and shown, show/hide/destroy set the flags; the enabled flag is reported and gates
//   nothing.
// - GetAvailableRewards gives one reward ("test", 0). The SDK reads as started; InitializeMoPub,
//   ReportApplicationOpen, the request and parameter calls and SelectReward do nothing; Restart
//   raises Restarted; OnSdkInitializedEvent is never raised.
//
// The game's ad facade (QV_AdUtility) learns rewarded results through its HandleRewardedAdShow
// entry; whoever installs this class as the facade's ad layer relays OnRewardedVideoShowEvent
// there (the ad layer's utility manager does that for the device layer).
//
// The draw comes from the world's random source; SetRandomDraw lets a test script it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WorldStatic.h"
#include "services/ads/AdResult.h"
#include "services/ads/IAdManager.h"
#include "services/ads/offline/MoPubAdManager.h"
#include "services/ads/records/AdPosition.h"
#include "services/ads/records/MaxAdSize.h"
#include "services/ads/records/MoPubAdManagerConfig.h"
#include "services/ads/records/Reward.h"

namespace Vantora::Qarvel::Development {

class AdManager final : public IAdManager {
public:
    AdManager();

    // The offline wrapper every offline ad layer of this world shares.
    static const std::shared_ptr<MoPubAdManager>& SharedMoPubAdManager();

    engine::Event<std::string>& OnSdkInitializedEvent() { return _sdkInitialized; }
    engine::Event<>& Restarted() { return _restarted; }
    engine::Event<std::string, float>& OnBannerLoadedEvent() { return _bannerLoaded; }
    engine::Event<std::string, AdResult>& OnInterstitialShowEvent() { return _interstitialShow; }
    engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() { return _rewardedShow; }

    void InitializeMoPub(engine::Component&, const MoPubAdManagerConfig&, bool) {}
    bool IsMoPubSdkInitialized() { return true; }
    void ReportApplicationOpen(const std::string&) {}
    void SetMopubStatus(bool enabled) { SharedMoPubAdManager()->SetStatus(enabled); }
    void Restart() { _restarted.Raise(); }

    void RequestBanner(const std::string&, AdPosition, MaxAdSize) { isBannerReady = isBannerShown = true; }
    bool IsBannerReady(const std::string&) { return isBannerReady; }
    bool IsBannerShown(const std::string&) { return isBannerShown; }
    void ShowBanner(const std::string&) { isBannerShown = true; }
    void HideBanner(const std::string&) { isBannerShown = false; }
    void DestroyBanner(const std::string&) { isBannerReady = isBannerShown = false; }
    bool IsBannerEnabled() { return isBannerEnabled; }
    void DisableBanner() { isBannerEnabled = false; }
    void EnableBanner() { isBannerEnabled = true; }

    void SetInterstitialParameters(const std::vector<int>&) {}
    void RequestInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string&) override { return !isInterstitialDisabled; }
    void DisableInterstitial() { isInterstitialDisabled = true; }
    void EnableInterstitial() { isInterstitialDisabled = false; }
    bool IsInterstitialEnabled() { return !isInterstitialDisabled; }
    void DestroyInterstitialAd(const std::string&) {}

    void SetRewardedVideoParameters(const std::vector<int>&) {}
    void RequestRewardedVideo(const std::string&) override {}
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string&) override { return true; }
    std::vector<Reward> GetAvailableRewards(const std::string&) { return {Reward{"test", 0}}; }
    void SelectReward(const std::string&, const Reward&) {}

    // A draw in 0..99; the default uses engine::Random.
    void SetRandomDraw(std::function<int()> draw) { _draw = std::move(draw); }

private:
    static inline engine::StaticValue<std::shared_ptr<MoPubAdManager>> _moPubAdManager{nullptr};

    engine::Event<std::string> _sdkInitialized;
    engine::Event<> _restarted;
    engine::Event<std::string, float> _bannerLoaded;
    engine::Event<std::string, AdResult> _interstitialShow;
    engine::Event<std::string, std::string, AdResult> _rewardedShow;
    engine::Subscription _bannerRelay;
    bool isBannerReady = false;
    bool isBannerShown = false;
    bool isBannerEnabled = true;
    bool isInterstitialDisabled = false;
    std::function<int()> _draw;
};

}  // namespace Vantora::Qarvel::Development
