#pragma once
// The game's only way to ads: rewarded videos with a placement name and a result event,
// interstitials and a banner. Static members only.
//
// The rewarded contract for game code:
//   1. subscribe a handler to `OnRewardedAdWatched` (bound to the subscribing component);
//   2. call `ShowRewardedAd(placement)` with the caller's own placement name;
//   3. in the handler, ignore results whose `from` is another placement; on one's own,
//      unsubscribe and grant the reward only when the result is `AdResult::REWARD`.
//   When `ShowRewardedAd` returns false nothing was shown and no result event will come, so a
//   caller must not wait for one.
//
// The facade always works on the first ad unit (entry 0) of the matching list of the active
// ad-unit configuration (`Qarvel::MoPubAdManagerConfig`) and forwards to the ad layer
// (`IAdManager`). The ad layer is installed with `SetAdManager`: the services root installs its
// implementation, tests install a scripted fake. While none is installed the facade answers
// "no rewarded video", shows no interstitial (returns false) and says so in the log at debug
// level. An ad-unit list without an entry is an error in the configuration: logged, and
// answered the same way (a request on an empty list does nothing).
//
// Results come back from the ad layer's events through the ad utility manager
// (services/ads/utility/QarvelUtilityManager.h), which subscribes `HandleRewardedAdShow` and
// `HandleInterstitialAdShow`; each raises the game's event and then requests the next ad.
//
// Counting for attribution ad goals (QV_AppTrackingAnalyticUtility): a rewarded video is counted
// when `ShowRewardedAd` finds one loaded, an interstitial when `ShowInterstitialAd` finds one
// loaded, whether or not the ad layer's gap rule then lets it show. The results count nothing.
//
// All of this runs on the main thread; handlers run synchronously in subscription order and may
// unsubscribe themselves.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/WorldStatic.h"
#include "services/ads/AdResult.h"
#include "services/ads/IAdManager.h"

namespace Vantora::Qarvel {

class QV_AdUtility {
public:
    using RewardedAdAction =
        std::function<void(const std::string& unitId, const std::string& from, AdResult result)>;
    using InterstitialAdAction =
        std::function<void(const std::string& unitId, const std::string& target, AdResult result)>;

    // Raised once for every rewarded show result, with `from` = the placement given to
    // `ShowRewardedAd`.
    static inline engine::StaticEvent<const std::string&, const std::string&, AdResult> OnRewardedAdWatched;
    // Raised once for every interstitial result; `target` is always the empty text.
    static inline engine::StaticEvent<const std::string&, const std::string&, AdResult>
        OnInterstitialAdWatched;

    // Whether a rewarded video is loaded on the first rewarded unit.
    static bool HasRewardedVideo();
    // Asks the ad layer to show a rewarded video on the first rewarded unit under the placement
    // `from`; returns whether one was loaded (and so is shown). The ad layer hears of the call
    // either way (it reports the chance to show).
    static bool ShowRewardedAd(std::string from);
    // Asks the ad layer to load a rewarded video on the first rewarded unit.
    static void RequestRewardedAd();
    // Entry for the ad layer's rewarded results: raises `OnRewardedAdWatched(unitId, from,
    // result)`, then `RequestRewardedAd()`.
    static void HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result);

    // Asks the ad layer to show an interstitial now on the first interstitial unit; the ad
    // layer's gap and availability rules decide whether one shows. `target` is not used.
    // Returns whether an interstitial was loaded (false when the list is empty or no ad layer
    // is installed) and counts a loaded one for the ad goals; a loaded one may still be held
    // back by the gap rule.
    static bool ShowInterstitialAd(std::string target);
    // Asks the ad layer to load an interstitial on the first interstitial unit.
    static void RequestInterstitialAd();
    // Entry for the ad layer's interstitial results: raises `OnInterstitialAdWatched(unitId, "",
    // result)`, then `RequestInterstitialAd()`.
    static void HandleInterstitialAdShow(const std::string& unitId, AdResult result);
    static bool IsInterstitialReady();

    // The banner of the first banner unit, at the bottom centre, 320 x 50.
    static void RequestBanner();
    // Shows the banner if it is ready, else requests it.
    static void ShowBanner();
    static void HideBanner();

    // The ad layer the facade forwards to; empty = none (the state of a new world).
    static void SetAdManager(std::shared_ptr<IAdManager> adManager);
    static const std::shared_ptr<IAdManager>& AdManager();

private:
    static inline engine::StaticValue<std::shared_ptr<IAdManager>> _adManager{nullptr};
};

}  // namespace Vantora::Qarvel
