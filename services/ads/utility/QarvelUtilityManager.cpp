/*
 * Connects the ad layer to the game's ad utility and keeps the pause between interstitials. Awake
 * settles which instance lives and subscribes to the ad manager's events; Start, and later each
 * Restarted event, runs OnRestart, which launches the first ad requests and the gap timer.
 * CanShowInterstitial reads the two pieces of shared state: the timer that GapRoutine advances and
 * the time stamp that OnRewardedAdWatched sets.
 */
#include "services/ads/utility/QarvelUtilityManager.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "services/ads/IAdManager.h"
#include "services/ads/QV_AdUtility.h"

namespace Vantora::Qarvel {

namespace {

// Upper limit of the waiting timer, in seconds.
constexpr float kTimerCap = 9999.0f;

bool SdkStarted() {
    const auto& adManager = QV_AdUtility::AdManager();
    return adManager && adManager->IsMoPubSdkInitialized();
}

}  // namespace

int QarvelUtilityManager::InterstitialShowGap() {
    const auto& source = _gapSource.Get();
    // An empty source means the default gap; a set source is asked again on every call, so its
    // value may change while the game runs.
    return source ? source() : DefaultInterstitialShowGap;
}

void QarvelUtilityManager::SetInterstitialShowGapSource(std::function<int()> source) {
    _gapSource = std::move(source);
}

bool QarvelUtilityManager::CanShowInterstitial() const {
    // Both conditions must hold. With a gap of 30 and a rewarded ad reported at 100.0 s, a check
    // at 100.8 s is refused even if the timer stands at 45.
    return engine::Time::UnscaledTimeAsDouble() - _time > 1.0 &&
           interstitalWaitTimer >= static_cast<float>(InterstitialShowGap());
}

void QarvelUtilityManager::Awake() {
    if (instance && instance.Get() != this) {
        // A duplicate leaves before it subscribes; otherwise each ad result would be relayed
        // twice.
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().SetName("QarvelUtilityManager");

    const std::shared_ptr<IAdManager> adManager = QV_AdUtility::AdManager();
    if (adManager) {
        _restartedSubscription = adManager->Restarted().Subscribe([this] { OnRestart(); });
        _rewardedRelay = adManager->OnRewardedVideoShowEvent().Subscribe(
            [](std::string unitId, std::string from, AdResult result) {
                QV_AdUtility::HandleRewardedAdShow(unitId, from, result);
            });
        _interstitialRelay =
            adManager->OnInterstitialShowEvent().Subscribe([](std::string unitId, AdResult result) {
                QV_AdUtility::HandleInterstitialAdShow(unitId, result);
            });
        _interstitialGap = adManager->OnInterstitialShowEvent().Subscribe(
            [this](std::string unitId, AdResult result) { HandleInterstitialAdShow(unitId, result); });
    } else {
        engine::log::Warn("QarvelUtilityManager: no ad layer is installed; no ad results are relayed");
    }
    // Outside the branch above because this event belongs to QV_AdUtility and exists without an ad
    // manager.
    _rewardedStamp = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& unitId, const std::string& from, AdResult result) {
            OnRewardedAdWatched(unitId, from, result);
        });
}

void QarvelUtilityManager::Start() {
    // Keeps a duplicate from starting tasks of its own.
    if (instance.Get() != this) return;
    OnRestart();
}

void QarvelUtilityManager::OnRestart() {
    // The old tasks are stopped first: two gap routines would both add to the timer and halve the
    // real wait.
    engine::StopTask(_initialRequestRoutine);
    _initialRequestRoutine = engine::StartTask(*this, InitialRequestRoutine());
    engine::StopTask(_gapRoutine);
    _gapRoutine = engine::StartTask(*this, GapRoutine());
}

engine::Task QarvelUtilityManager::InitialRequestRoutine() {
    // The requests wait here for as long as there is no ad manager or its SDK has not started.
    co_await engine::WaitUntil(&SdkStarted);
    QV_AdUtility::RequestBanner();
    QV_AdUtility::RequestRewardedAd();
    QV_AdUtility::RequestInterstitialAd();
    _initialRequestRoutine = {};
}

engine::Task QarvelUtilityManager::GapRoutine() {
    // Read once per run: without a positive gap no timer runs until the next OnRestart.
    if (InterstitialShowGap() <= 0) {
        co_await engine::WaitForEndOfFrame();
        _gapRoutine = {};
        co_return;
    }
    interstitalWaitTimer = 0;
    for (;;) {
        interstitalWaitTimer += engine::Time::UnscaledDeltaTime();
        // At the cap the timer falls back to the gap, not to zero, so an interstitial that was
        // allowed stays allowed: with a gap of 30 it goes from 9999 to 30.
        if (interstitalWaitTimer >= kTimerCap)
            interstitalWaitTimer = static_cast<float>(InterstitialShowGap());
        co_await engine::WaitForEndOfFrame();
    }
}

void QarvelUtilityManager::HandleInterstitialAdShow(const std::string& /*unitId*/, AdResult /*result*/) {
    // A show reported before the gap is over leaves the count running.
    if (CanShowInterstitial()) interstitalWaitTimer = 0;
}

void QarvelUtilityManager::OnRewardedAdWatched(const std::string& /*unitid*/, const std::string& /*from*/,
                                               AdResult /*result*/) {
    _time = engine::Time::UnscaledTimeAsDouble();
}

}  // namespace Vantora::Qarvel
