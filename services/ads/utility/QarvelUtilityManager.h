#pragma once
// The ad facade's partner component: it wires the facade to the ad layer's result events, makes
// the first requests once the mediation SDK is up, and owns the interstitial rule.
//
// Wake: a second manager while a live one exists destroys its own object and stops. Otherwise
// it becomes Instance(), names its object "QarvelUtilityManager" and subscribes, in this order,
// to the ad layer installed in the facade at that moment (QV_AdUtility::AdManager()):
//   Restarted                  -> OnRestart
//   OnRewardedVideoShowEvent   -> QV_AdUtility::HandleRewardedAdShow
//   OnInterstitialShowEvent    -> QV_AdUtility::HandleInterstitialAdShow, then its own
//                                 HandleInterstitialAdShow
// and to QV_AdUtility::OnRewardedAdWatched -> its own OnRewardedAdWatched (so for one rewarded
// result the game's handlers and this one run in subscription order, then the next request).
// The subscriptions are tokens held by the component: a destroyed manager is never called.
// Start: OnRestart().
//
// OnRestart (at start and on every Restarted of the ad layer) stops and restarts its two tasks:
// - initial requests: waits (tested once per frame) until the ad layer says its SDK is started,
//   then the facade's RequestBanner(), RequestRewardedAd(), RequestInterstitialAd();
// - the gap timer: with InterstitialShowGap() <= 0 it ends at the end of the frame and the timer
//   keeps its value (the gap part of the rule holds anyway). Otherwise the timer goes to 0 and,
//   every frame from the current one on, grows by the frame's unscaled time (set back to the gap
//   once it reaches 9999 s) until the task is stopped.
// So every restart of the ad layer (every apply of a configuration) starts the gap from zero.
//
// CanShowInterstitial(): more than 1 s of unscaled time since the last rewarded result (the
// clock starts at 0, so also not in the run's first second) and the timer at least the gap. An
// interstitial result of any kind while the rule holds sets the timer back to 0; a rewarded
// result of any kind stamps the time.
//
// The gap is the remote configuration's "InterstitialShowGap", read on every use through the
// source the remote configuration installs (SetInterstitialShowGapSource); without one it is the
// defaults asset's built-in 30 s. The services layer cannot depend on the remote configuration,
// which is built on it, hence the source.
//
// Placement: the services root makes it on its own object inside the container that survives
// scene loads (InstallAdLayer, services/ads/AdLayer.h), so it is awake before
// the main scene's first interstitial call and lives as long as the ad layer. The ad layer treats
// a missing manager as "cannot show". Main thread only.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "services/ads/AdResult.h"

namespace Vantora::Qarvel {

class QarvelUtilityManager final : public engine::Component {
public:
    static engine::Ref<QarvelUtilityManager> Instance() { return instance; }

    // The gap rule of interstitials (see above).
    bool CanShowInterstitial() const;

    void OnRestart();
    void HandleInterstitialAdShow(const std::string& unitId, AdResult result);
    void OnRewardedAdWatched(const std::string& unitid, const std::string& from, AdResult result);

    // The minimum time between interstitials, in seconds.
    static int InterstitialShowGap();
    static void SetInterstitialShowGapSource(std::function<int()> source);
    static constexpr int DefaultInterstitialShowGap = 30;

    // Seconds counted towards the gap; for tests and tools.
    float InterstitalWaitTimer() const { return interstitalWaitTimer; }

protected:
    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<QarvelUtilityManager> instance;
    static inline engine::StaticValue<std::function<int()>> _gapSource{};

    engine::Task InitialRequestRoutine();
    engine::Task GapRoutine();

    engine::TaskHandle _initialRequestRoutine;
    engine::TaskHandle _gapRoutine;
    double _time = 0;  // unscaled time of the last rewarded result
    float interstitalWaitTimer = 0;
    engine::Subscription _restartedSubscription;
    engine::Subscription _rewardedRelay;
    engine::Subscription _interstitialRelay;
    engine::Subscription _interstitialGap;
    engine::Subscription _rewardedStamp;
};

}  // namespace Vantora::Qarvel
