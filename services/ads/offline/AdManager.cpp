/*
 * Creates the shared wrapper the first time it is asked for, passes its banner-loaded event on to
 * this layer's own listeners, and raises show results before the show call returns.
 */
#include "services/ads/offline/AdManager.h"

#include "engine/core/Random.h"

namespace Vantora::Qarvel::Development {

const std::shared_ptr<MoPubAdManager>& AdManager::SharedMoPubAdManager() {
    if (!_moPubAdManager.Get()) _moPubAdManager = std::make_shared<MoPubAdManager>();
    return _moPubAdManager.Get();
}

AdManager::AdManager() {
    _bannerRelay = SharedMoPubAdManager()->OnBannerLoadedEvent().Subscribe(
        [this](std::string adUnitId, float height) { _bannerLoaded.Raise(adUnitId, height); });
}

void AdManager::ShowInterstitialAd(const std::string& adUnitId) {
    if (!isInterstitialDisabled) _interstitialShow.Raise(adUnitId, AdResult::CLOSE);
}

void AdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    if (_rewardedShow.Count() == 0) return;
    // A scripted draw of 10 gives CLOSE and 11 gives REWARD.
    const int d = _draw ? _draw() : engine::Random::Range(0, 100);
    _rewardedShow.Raise(adUnitId, from, d <= 10 ? AdResult::CLOSE : AdResult::REWARD);
}

}  // namespace Vantora::Qarvel::Development
