/*
 * Passes ad calls to the mediation wrapper and puts steps around the full-screen shows: report the
 * chance, check that the show can go ahead, count it, then hand it over. Results come back through
 * subscriptions made in the constructor, which raise the wrapper's events again as this class's
 * own. InitializeMoPub stores the unit ids that the enable calls pass on later, so it has to run
 * before them. The two senders catch standard exceptions themselves, so one failing does not stop
 * the other or the show.
 */
#include "services/ads/production/AdManager.h"

#include <fmt/format.h>
#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "services/ads/utility/QarvelUtilityManager.h"
#include "services/analytics/IAnalyticManager.h"
#include "services/attribution/AppTrackingEvent.h"
#include "services/attribution/IAppTrackingManager.h"
#include "services/consent/StoredConsent.h"
#include "services/root/Qarvel.h"
#include "services/userproperties/FirebaseUserProperties.h"

namespace Vantora::Qarvel::Production {

namespace {

IMoPubAdManager::UnitIds IdsOf(const std::vector<MoPubAdManagerConfig::AdInfo>& units) {
    IMoPubAdManager::UnitIds ids;
    ids.reserve(units.size());
    for (const auto& unit : units) ids.push_back(unit.id);
    return ids;
}

}  // namespace

// The wrapper is dereferenced at once and must not be null; only sdkInitialized may be.
AdManager::AdManager(std::shared_ptr<IMoPubAdManager> wrapper, engine::Event<std::string>* sdkInitialized)
    : _moPubAdManager(std::move(wrapper)) {
    if (sdkInitialized)
        _sdkInitializedRelay =
            sdkInitialized->Subscribe([this](std::string adUnitId) { _sdkInitialized.Raise(adUnitId); });
    _interstitialRelay = _moPubAdManager->OnInterstitialShowEvent().Subscribe(
        [this](std::string adUnitId, AdResult result) { _interstitialShow.Raise(adUnitId, result); });
    _rewardedRelay = _moPubAdManager->OnRewardedVideoShowEvent().Subscribe(
        [this](std::string adUnitId, std::string from, AdResult result) {
            _rewardedShow.Raise(adUnitId, from, result);
        });
    _bannerRelay =
        _moPubAdManager->OnBannerLoadedEvent().Subscribe([this](std::string adUnitId, float height) {
            _bannerLoaded.Raise(adUnitId, height);
            FirebaseUserProperties::Increase_QV_count_Banner(1);
        });
}

void AdManager::InitializeMoPub(engine::Component& container,
                                const MoPubAdManagerConfig& moPubAdManagerConfig, bool isConsentGiven) {
    container.gameObject().SetName("MoPubAdManagerCoroutineRunner");
    // The ids are stored before the wrapper is started or set up, so EnableInterstitial and
    // EnableBanner have their lists even when the set-up below fails.
    interstitialMoPubAdUnits = IdsOf(moPubAdManagerConfig.InterstitialAdUnits);
    rewardedVideoMoPubAdUnits = IdsOf(moPubAdManagerConfig.RewardedAdUnits);
    bannerMoPubAdUnits = IdsOf(moPubAdManagerConfig.BannerAdUnits);
    rewardedRichMediaMoPubAdUnits = IdsOf(moPubAdManagerConfig.RichMediaAdUnits);

    // One id is enough to start: with no interstitial units and rewarded units {"r1", "r2"}, the
    // wrapper starts with "r1" and the break skips the remaining lists.
    for (const auto* ids : {&interstitialMoPubAdUnits, &rewardedVideoMoPubAdUnits, &bannerMoPubAdUnits,
                            &rewardedRichMediaMoPubAdUnits}) {
        if (ids->empty()) continue;
        _moPubAdManager->Initialize(container, ids->front(), isConsentGiven);
        break;
    }
    // Initialize stays outside the try, so its exceptions reach the caller. Inside, the order
    // decides what is left in place: if SetupBanner throws, the interstitial and rewarded set-up
    // have already run and the rich-media units are skipped.
    try {
        _moPubAdManager->SetupInterstitial(interstitialMoPubAdUnits);
        _moPubAdManager->SetupRewardedVideo(rewardedVideoMoPubAdUnits);
        _moPubAdManager->SetupBanner(bannerMoPubAdUnits);
        _moPubAdManager->SetupRewardedVideo(rewardedRichMediaMoPubAdUnits);
    } catch (const std::exception& failure) {
        engine::log::Warn("AdManager - the ad-unit set-up failed and was left unfinished: {}",
                          failure.what());
    }
}

// Neither isInterstitialDisabled nor the two show clocks are touched here, so disabled
// interstitials stay refused after a restart until EnableInterstitial is called.
void AdManager::Restart() {
    _moPubAdManager->Restart();
    if (engine::Ref<CoroutineRunner> host = Qarvel::MopubRoutineRunner()) {
        InitializeMoPub(*host, Qarvel::MoPubAdManagerConfig.Get(), StoredConsent::Get());
    } else {
        engine::log::Warn("AdManager - no services root, so no task host: the mediation is not started");
    }
    _restarted.Raise();
}

void AdManager::RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize /*adSize*/) {
    _moPubAdManager->RequestBanner(adUnitId, position, MaxAdSize::Width320Height50);
}

void AdManager::DisableInterstitial() {
    _moPubAdManager->DisableInterstitialAd();
    isInterstitialDisabled = true;
}

void AdManager::EnableInterstitial() {
    _moPubAdManager->EnableInterstitialAd(interstitialMoPubAdUnits);
    isInterstitialDisabled = false;
}

void AdManager::ShowInterstitialAd(const std::string& adUnitId) {
    if (isInterstitialDisabled) return;
    // Reported before the readiness check, so a chance counts even when no ad is loaded or the
    // gate refuses.
    ReportShowChance(lastIntShowAttemptTime, Qarvel::AppTrackingManager().GetInterstitialOpportunityEventId(),
                     "AD_INT_OPP");
    // The gate is asked only about a loaded unit, because || stops at the first true operand; a
    // unit that is not ready never causes the missing-gate warning.
    if (!_moPubAdManager->IsInterstitialReady(adUnitId) || !GateAllowsInterstitial()) return;
    FirebaseUserProperties::Increase_QV_count_INT(1);
    _moPubAdManager->ShowInterstitialAd(adUnitId);
}

void AdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    ReportShowChance(lastRewShowAttemptTime, Qarvel::AppTrackingManager().GetRewardedOpportunityEventId(),
                     "AD_REW_OPP");
    if (!_moPubAdManager->HasRewardedVideo(adUnitId)) return;
    FirebaseUserProperties::Increase_QV_count_RV(1);
    _moPubAdManager->ShowRewardedVideo(adUnitId, from);
}

bool AdManager::GateAllowsInterstitial() {
    engine::Ref<QarvelUtilityManager> gate = QarvelUtilityManager::Instance();
    if (!gate) {
        if (!_missingGateLogged)
            engine::log::Warn("AdManager - no ad utility manager: interstitials cannot be shown");
        _missingGateLogged = true;
        return false;
    }
    return gate->CanShowInterstitial();
}

// A dropped attempt leaves the clock alone, so rapid calls are measured from the last report:
// after one at 10.0 s, a call at 10.8 is dropped and one at 11.2 reports "gap" with 1.2.
void AdManager::ReportShowChance(std::optional<double>& lastAttemptTime, const std::string& token,
                                 const char* eventName) {
    const double now = engine::Time::UnscaledTimeAsDouble();
    if (lastAttemptTime && now - *lastAttemptTime <= 1.0) return;
    // The clock moves before anything is sent, so a failed send still uses up the interval.
    const std::optional<double> previous = std::exchange(lastAttemptTime, now);
    const std::string label = previous ? "gap" : "first";
    const float value = static_cast<float>(previous ? now - *previous : now);
    SendAppTrackingAnalyticEvent(token, label, value);
    SendAnalyticEvent(eventName, label, value);
}

// Both sends share one try: if the event with the plain value throws, the one with the parameter
// is skipped as well.
void AdManager::SendAnalyticEvent(const char* eventName, const std::string& field, float time) {
    try {
        IAnalyticManager& analytics = Qarvel::AnalyticManager();
        analytics.SendEvent(eventName, time, {AnalyticPlatform::GameAnalytics});
        EventParameters parameters;
        parameters.Add(field, EventValue(static_cast<double>(time)));
        analytics.SendEvent(eventName, parameters);
    } catch (const std::exception& failure) {
        // No stack trace is available in C++; the message stands alone after the marker.
        engine::log::Info("\n+Send Analytic exception - AdManager\n|-{}\n |-", failure.what());
    }
}

// Here eventName is the attribution token handed on by ReportShowChance, not a name such as
// "AD_INT_OPP".
void AdManager::SendAppTrackingAnalyticEvent(const std::string& eventName, const std::string& label,
                                             float time) {
    try {
        AppTrackingEvent trackingEvent(eventName);
        // fmt ignores the locale when the format has no L, so 1.2 is sent as "1.20".
        trackingEvent.addCallbackParameter(label, fmt::format("{:.2f}", time));
        Qarvel::AppTrackingManager().TrackEvent(trackingEvent);
    } catch (const std::exception& failure) {
        engine::log::Info("\n+Send App Tracking Analytic exception - AdManager\n-{}", failure.what());
    }
}

}  // namespace Vantora::Qarvel::Production
