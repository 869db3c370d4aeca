/*
 * Forwards the game's ad calls: each one fetches the installed ad layer, takes entry 0 of the
 * matching list in the active configuration and hands that id on. Nothing but the ad layer is
 * stored here, so a changed configuration or a newly set layer counts from the next call. A show
 * reads readiness first, counts a ready ad, then forwards the show. The two result handlers close
 * the loop by raising the game's event and requesting a replacement ad.
 */
#include "services/ads/QV_AdUtility.h"

#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "services/ads/records/MoPubAdManagerConfig.h"
#include "services/attribution/QV_AppTrackingAnalyticUtility.h"
#include "services/root/Qarvel.h"

namespace Vantora::Qarvel {

namespace {

using AdUnits = std::vector<MoPubAdManagerConfig::AdInfo>;

// The id of entry 0 of `units`, or nullptr (logged) when the list is empty.
const std::string* FirstUnitId(const AdUnits& units, const char* listName) {
    // `front()` on an empty vector is undefined, hence the test. The pointer returned refers into
    // the configuration's own list and is good only while that list stays unchanged, so callers
    // copy the id before handing it to the ad layer.
    if (units.empty()) {
        engine::log::Error("QV_AdUtility: the active ad-unit configuration has no {} ad unit", listName);
        return nullptr;
    }
    return &units.front().id;
}

}  // namespace

void QV_AdUtility::SetAdManager(std::shared_ptr<IAdManager> adManager) {
    _adManager = std::move(adManager);
}

const std::shared_ptr<IAdManager>& QV_AdUtility::AdManager() {
    return _adManager.Get();
}

bool QV_AdUtility::HasRewardedVideo() {
    const auto& adManager = AdManager();
    if (!adManager) {
        engine::log::Debug("QV_AdUtility: no ad layer; no rewarded video");
        return false;
    }
    const std::string* unitId = FirstUnitId(Qarvel::MoPubAdManagerConfig->RewardedAdUnits, "rewarded");
    return unitId && adManager->HasRewardedVideo(std::string(*unitId));
}

bool QV_AdUtility::ShowRewardedAd(std::string from) {
    const auto adManager = AdManager();  // a copy: the ad layer may replace itself inside the call
    if (!adManager) {
        engine::log::Debug("QV_AdUtility: no ad layer; no rewarded video for \"{}\"", from);
        return false;
    }
    const std::string* unitId = FirstUnitId(Qarvel::MoPubAdManagerConfig->RewardedAdUnits, "rewarded");
    if (!unitId) return false;
    const std::string unit = *unitId;
    // Read before the show, because showing can use up the loaded ad and turn the answer to false.
    // The count and the return value both rest on this one reading.
    const bool ready = adManager->HasRewardedVideo(unit);
    if (ready) QV_AppTrackingAnalyticUtility::SetRewardedAdCount();
    adManager->ShowRewardedVideo(unit, from);
    return ready;
}

void QV_AdUtility::RequestRewardedAd() {
    const auto adManager = AdManager();
    if (!adManager) {
        engine::log::Debug("QV_AdUtility: no ad layer; no rewarded video requested");
        return;
    }
    if (const std::string* unitId = FirstUnitId(Qarvel::MoPubAdManagerConfig->RewardedAdUnits, "rewarded"))
        adManager->RequestRewardedVideo(std::string(*unitId));
}

void QV_AdUtility::HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result) {
    // Handlers run to their end before the next load is asked for. That load goes to entry 0 as
    // configured by then, which need not be `unitId`.
    OnRewardedAdWatched.Raise(unitId, from, result);
    RequestRewardedAd();
}

bool QV_AdUtility::ShowInterstitialAd(std::string /*target*/) {
    const auto adManager = AdManager();
    if (!adManager) {
        engine::log::Debug("QV_AdUtility: no ad layer; no interstitial shown");
        return false;
    }
    const std::string* unitId =
        FirstUnitId(Qarvel::MoPubAdManagerConfig->InterstitialAdUnits, "interstitial");
    if (!unitId) return false;
    const std::string unit = *unitId;
    const bool ready = adManager->IsInterstitialReady(unit);
    if (ready) QV_AppTrackingAnalyticUtility::SetInterstitialAdCount();
    adManager->ShowInterstitialAd(unit);
    return ready;
}

void QV_AdUtility::RequestInterstitialAd() {
    const auto adManager = AdManager();
    if (!adManager) {
        engine::log::Debug("QV_AdUtility: no ad layer; no interstitial requested");
        return;
    }
    if (const std::string* unitId =
            FirstUnitId(Qarvel::MoPubAdManagerConfig->InterstitialAdUnits, "interstitial"))
        adManager->RequestInterstitialAd(std::string(*unitId));
}

void QV_AdUtility::HandleInterstitialAdShow(const std::string& unitId, AdResult result) {
    OnInterstitialAdWatched.Raise(unitId, std::string(), result);
    RequestInterstitialAd();
}

bool QV_AdUtility::IsInterstitialReady() {
    const auto adManager = AdManager();
    if (!adManager) return false;
    const std::string* unitId =
        FirstUnitId(Qarvel::MoPubAdManagerConfig->InterstitialAdUnits, "interstitial");
    // A null id short-circuits to false, so the pointer is not dereferenced when the list is
    // empty.
    return unitId && adManager->IsInterstitialReady(std::string(*unitId));
}

void QV_AdUtility::RequestBanner() {
    const auto adManager = AdManager();
    if (!adManager) {
        engine::log::Debug("QV_AdUtility: no ad layer; no banner requested");
        return;
    }
    if (const std::string* unitId = FirstUnitId(Qarvel::MoPubAdManagerConfig->BannerAdUnits, "banner"))
        adManager->RequestBanner(std::string(*unitId), AdPosition::BottomCenter, MaxAdSize::Width320Height50);
}

void QV_AdUtility::ShowBanner() {
    const auto adManager = AdManager();
    if (!adManager) return;
    const std::string* unitId = FirstUnitId(Qarvel::MoPubAdManagerConfig->BannerAdUnits, "banner");
    if (!unitId) return;
    const std::string unit = *unitId;
    // A ready banner is shown at once. Otherwise only a load is requested, and this call neither
    // waits for it nor shows the banner afterwards.
    if (adManager->IsBannerReady(unit))
        adManager->ShowBanner(unit);
    else
        RequestBanner();
}

void QV_AdUtility::HideBanner() {
    const auto adManager = AdManager();
    if (!adManager) return;
    const std::string* unitId = FirstUnitId(Qarvel::MoPubAdManagerConfig->BannerAdUnits, "banner");
    if (!unitId) return;
    const std::string unit = *unitId;
    // A banner that is not ready gets no hide call, and the wish to hide is not kept for later.
    if (adManager->IsBannerReady(unit)) adManager->HideBanner(unit);
}

}  // namespace Vantora::Qarvel
