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
// The events are those of IAdManager; the ad utility manager (QarvelUtilityManager) relays the
// results to the facade whichever ad layer is installed.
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

    void InitializeMoPub(engine::Component&, const MoPubAdManagerConfig&, bool) override {}
    bool IsMoPubSdkInitialized() override { return true; }
    void ReportApplicationOpen(const std::string&) override {}
    void SetMopubStatus(bool enabled) override { SharedMoPubAdManager()->SetStatus(enabled); }
    void Restart() override { _restarted.Raise(); }

    void RequestBanner(const std::string&, AdPosition, MaxAdSize) override {
        isBannerReady = isBannerShown = true;
    }
    bool IsBannerReady(const std::string&) override { return isBannerReady; }
    bool IsBannerShown(const std::string&) override { return isBannerShown; }
    void ShowBanner(const std::string&) override { isBannerShown = true; }
    void HideBanner(const std::string&) override { isBannerShown = false; }
    void DestroyBanner(const std::string&) override { isBannerReady = isBannerShown = false; }
    bool IsBannerEnabled() override { return isBannerEnabled; }
    void DisableBanner() override { isBannerEnabled = false; }
    void EnableBanner() override { isBannerEnabled = true; }

    void SetInterstitialParameters(const std::vector<int>&) override {}
    void RequestInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string&) override { return !isInterstitialDisabled; }
    void DisableInterstitial() override { isInterstitialDisabled = true; }
    void EnableInterstitial() override { isInterstitialDisabled = false; }
    bool IsInterstitialEnabled() override { return !isInterstitialDisabled; }
    void DestroyInterstitialAd(const std::string&) {}

    void SetRewardedVideoParameters(const std::vector<int>&) override {}
    void RequestRewardedVideo(const std::string&) override {}
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string&) override { return true; }
    std::vector<Reward> GetAvailableRewards(const std::string&) override { return {Reward{"test", 0}}; }
    void SelectReward(const std::string&, const Reward&) override {}

    // A draw in 0..99; the default uses engine::Random.
    void SetRandomDraw(std::function<int()> draw) { _draw = std::move(draw); }

private:
    static inline engine::StaticValue<std::shared_ptr<MoPubAdManager>> _moPubAdManager{nullptr};

    engine::Subscription _bannerRelay;
    bool isBannerReady = false;
    bool isBannerShown = false;
    bool isBannerEnabled = true;
    bool isInterstitialDisabled = false;
    std::function<int()> _draw;
};

}  // namespace Vantora::Qarvel::Development
