#pragma once
// The device mediation wrapper: the ad layer's only door to the ad-mediation SDK
// (IAdMediationSdk.h; on this machine the local stand-in). Exactly one exists, made and driven by
// the ad layer (AdManager); the SDK's events come back through the handlers below.
//
// Set-up. Initialize(container, anyAdUnitId, consent) keeps `container` as the task host of every
// frame-driven task here and starts the SDK once per run: with `anyAdUnitId`, SDK logging off,
// legitimate interest allowed, and the mediated networks (the built-in one with "npa" "0" when
// consent was given, "1" otherwise; then the adapters whose ids are set in the root's
// AdditionalNetworkConfig). A call while a start is outstanding waits for it and then only warns
// "Mopub already initialized"; the first call once the SDK runs warns at once, later ones say
// nothing. A null-like (empty) unit id warns "AnyAdUnitId is null" and starts nothing. The second
// ad network (IronSourceAppKeyAndroid) is started in demand-only mode on every call.
//
// Requests. Interstitial and rewarded units run one request routine each (a task on the
// container): wait until the format's gap since the last request of that format (any unit) has
// passed, 1-s real-time polls while the network is unreachable, send the load, wait for its
// outcome, and on no fill or error retry at the next gap of the table, for ever at the last one.
// The outcome is tested once per frame from the frame after the load on, however the SDK answers
// (inside the call, later, or by throwing), so one frame sends at most one load per unit.
// Gap tables are copied; an empty one is logged and read as {0}. Real time is the engine's
// unscaled time (Time::UnscaledTime, not affected by the time scale). Load failures whose text
// contains "no ads for ad unit" or "no ads found" (any case) are NO_FILL, others ERROR. Banners have no
// routine: one SDK request each, always 320 x 50.
//
// Shows. A show (only of a ready unit) sends "AD_INT_START_Mopub" / "AD_REW_START_Mopub" (the
// design-event backend alone, then with the fill parameters), the attribution event of the show
// (callback parameters med, adUnit, item, respT, netRespT, precType, rev; times as "0.00" with a
// "." whatever the locale), adds the fill's estimated value (or one undisclosed ad) to the user
// properties, and hands the ad to the SDK; a throw on the way logs "MopubAdManager - {0}" and
// raises an ERROR result. Either way the unit's record is reset, ready to be requested again.
// Results: OnInterstitialShowEvent(unit, CLOSE) at dismissal; OnRewardedVideoShowEvent(unit,
// from, r) at close, r = REWARD if the reward was granted during the show, ERROR if it failed to
// play, else CLOSE, with `from` the placement of the latest rewarded show.
//
// Choices that differ from a plain pass-through of the SDK, each to keep a caller from being
// left without an answer or to keep state from leaking:
// - A rewarded video that fails to play and then does not close within
//   RewardedCloseAfterFailureTimeout (real seconds) is reported by the wrapper itself, with the
//   result recorded so far (ERROR, or REWARD if a reward came after the failure), with the
//   warning "Rewarded video on {0} failed to play and did not close; reported without the close":
//   without it the game would wait for ever with its time stopped. A close that still comes
//   later is reported as well, like every close of a rewarded unit that is set up. A show that
//   the SDK never confirms as "shown" is not timed: the close alone ends it.
// - Restarting a rewarded request stops only that unit's own routine; a restart leaves a rewarded
//   show in progress alone, so its result still arrives.
// - Banner-filled waits: one per load, without a time-out, and not stopped by a restart (an
//   impression applied to a load's fill record books that load); the wrapper's destruction stops
//   those still waiting.
// - Once the SDK has started, later Initialize calls arm nothing; a start refused for want of a
//   unit id leaves nothing outstanding, so the next call can start the SDK.
// - The SDK's callbacks are subscribed just before its start (not after), so a start or load that
//   reports inside the call is not missed.
//
// Lifetime: destroying the wrapper stops every task it started and drops its SDK subscriptions.
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "services/ads/mediation/IAdMediationSdk.h"
#include "services/ads/offline/IMoPubAdManager.h"
#include "services/ads/records/AdAnalyticEvents.h"
#include "services/ads/records/AdRequestData.h"

namespace Vantora::Qarvel::Production {

class MoPubAdManager final : public IMoPubAdManager {
public:
    static constexpr float RewardedCloseAfterFailureTimeout = 3.0f;

    // Without an SDK the local stand-in is used.
    explicit MoPubAdManager(std::shared_ptr<IAdMediationSdk> sdk = nullptr);
    MoPubAdManager(const MoPubAdManager&) = delete;
    MoPubAdManager& operator=(const MoPubAdManager&) = delete;
    ~MoPubAdManager() override;

    void Initialize(engine::Component& container, const std::string& anyAdUnitId,
                    bool isConsentGiven) override;
    bool IsSdkInitialized() override { return _sdk->IsSdkInitialized(); }
    void EnableLocationSupport(bool shouldUseLocation) override {
        _sdk->EnableLocationSupport(shouldUseLocation);
    }
    void ReportApplicationOpen(const std::string& iTunesAppId) override {
        _sdk->ReportApplicationOpen(iTunesAppId);
    }
    std::string GetSdkName() override { return _sdk->SdkName(); }
    void SetStatus(bool enabled) override { isEnabled = enabled; }
    void Restart() override;
    void RestartInterstitial() override;
    void RestartRewardedVideo() override;
    void RestartBanner() override;

    // Raised when the SDK reports the end of its start (unit id given by the SDK).
    engine::Event<std::string>& OnMoPubSdkInitializedEvent() { return _sdkInitialized; }

    // Banners.
    engine::Event<std::string, float>& OnBannerLoadedEvent() override { return _bannerLoaded; }
    void SetupBanner(const UnitIds& bannerAdUnits) override;
    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize maxAdSize) override;
    bool IsBannerReady(const std::string& adUnitId) override;
    bool IsBannerShown(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void RefreshBanner(const std::string& adUnitId, const std::string& keywords) override {
        _sdk->RefreshBanner(adUnitId, keywords, "");
    }
    void DestroyBanner(const std::string& adUnitId) override;
    void DisableBanner() override;
    void EnableBanner(const UnitIds& bannerAdUnits) override;
    bool IsBannerEnabled() override { return !bannerAdUnitRequestMapping.empty(); }

    // Interstitials.
    engine::Event<std::string, AdResult>& OnInterstitialShowEvent() override { return _interstitialShow; }
    void SetupInterstitial(const UnitIds& interstitialAdUnits) override;
    void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) override;
    void RequestInterstitialAd(const std::string& adUnitId) override;
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void DestroyInterstitialAd(const std::string& adUnitId) override;
    void DisableInterstitialAd() override;
    void EnableInterstitialAd(const UnitIds& interstitialAdUnits) override;
    bool IsInterstitialEnabled() override { return !interstitialAdUnitRequestMapping.empty(); }

    // Rewarded videos.
    engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() override {
        return _rewardedShow;
    }
    void SetupRichMedia(const UnitIds& richMediaAdUnits) override { SetupRewardedVideo(richMediaAdUnits); }
    void SetupRewardedVideo(const UnitIds& rewardedAdUnits) override;
    void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) override;
    void RequestRewardedVideo(const std::string& adUnitId) override;
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& adUnitId) override;
    std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) override {
        return _sdk->GetAvailableRewards(adUnitId);
    }
    void SelectReward(const std::string& adUnitId, const Reward& selectedReward) override {
        _sdk->SelectReward(adUnitId, selectedReward.Label, selectedReward.Amount);
    }

    // The unit's fill record, or null when the unit is not set up or has none.
    std::shared_ptr<AdRequestFillData> GetInterstitialFillData(const std::string& adUnitId) const;
    std::shared_ptr<AdRequestFillData> GetRewardedFillData(const std::string& adUnitId) const;
    // The unit's request record, or null (for the ad layer's diagnostics and tests).
    const AdRequestData* InterstitialRequest(const std::string& adUnitId) const;
    const AdRequestData* RewardedRequest(const std::string& adUnitId) const;
    const AdRequestData* BannerRequest(const std::string& adUnitId) const;

    const std::shared_ptr<IAdMediationSdk>& Sdk() const { return _sdk; }

    // Gap tables and the on switch; the ad layer writes them before each restart.
    bool isEnabled = false;
    std::vector<int> interstitialRequestIntervals{0};
    std::vector<int> rewardedRequestIntervals{0};

private:
    using Records = std::map<std::string, AdRequestData, std::less<>>;
    enum class Kind { Interstitial, Rewarded };

    Records& RecordsOf(Kind kind) {
        return kind == Kind::Interstitial ? interstitialAdUnitRequestMapping : rewardedAdUnitRequestMapping;
    }
    static AdRequestData* Find(Records& records, const std::string& adUnitId);
    static const AdRequestData* Find(const Records& records, const std::string& adUnitId);
    const std::vector<int>& Gaps(Kind kind) const {
        return kind == Kind::Interstitial ? interstitialRequestIntervals : rewardedRequestIntervals;
    }
    bool IsReady(Kind kind, const std::string& adUnitId);
    static float Now();

    engine::TaskHandle DoAfterCondition(std::function<bool()> condition, std::function<void()> action);
    engine::Task DoAfterConditionRoutine(std::function<bool()> condition, std::function<void()> action);
    void StartAction(const std::string& anyAdUnitId, bool isConsentGiven);
    void RequestAd(Kind kind, const std::string& adUnitId);
    // Stops the unit's request routine and forgets its state, ready to be requested again.
    void ResetRequest(Kind kind, const std::string& adUnitId);
    void StartRequest(Kind kind, const std::string& adUnitId);
    engine::Task RequestRoutine(Kind kind, std::string adUnitId, std::size_t intervalIndex);
    // Starts (or starts again) the unit's wait for a close after a failure to play.
    void WaitForCloseAfterFailure(const std::string& adUnitId);
    engine::Task CloseAfterFailureRoutine(std::string adUnitId);
    void ReportRewardedResult(const std::string& adUnitId);

    void SubscribeEvents();
    void OnAdLoadedEvent(const std::string& adUnitId, float height);
    void OnAdFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnLoaded(Kind kind, const std::string& adUnitId);
    void OnFailed(Kind kind, const std::string& adUnitId, const std::string& error);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void OnRewardedVideoExpiredEvent(const std::string& adUnitId);
    void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId);
    void OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId);
    void OnRewardedVideoClosedEvent(const std::string& adUnitId);
    void OnImpressionTrackedEvent(const std::string& adUnitId, const ImpressionData& data);
    void OnAdapterResponseTimeEvent(const std::string& adUnitId, float time);
    AdRequestData* FindInAnyMap(const std::string& adUnitId);

    void SendAnalyticEvent(const std::string& eventName);
    void SendAdStartAnalyticEvent(AdAnalyticEvents stem, const AdRequestFillData& fill);
    void SendAppTrackingAnalyticEvent(const std::string& eventName, const std::string& adUnitId,
                                      const AdRequestFillData& fill);

    std::shared_ptr<IAdMediationSdk> _sdk;
    engine::Ref<engine::Component> container;
    bool _startedWarned = false;
    float _lastRewardedRequestStartTime = -999999;
    float _lastInterstitialRequestStartTime = -999999;
    bool _isInitCalled = false;
    engine::TaskHandle _initCoroutine;
    engine::Subscription _initFinished;

    engine::Event<std::string> _sdkInitialized;
    engine::Event<std::string, float> _bannerLoaded;
    engine::Event<std::string, AdResult> _interstitialShow;
    engine::Event<std::string, std::string, AdResult> _rewardedShow;

    Records bannerAdUnitRequestMapping;
    std::map<std::string, bool, std::less<>> bannerAdUnitShownMapping;
    std::vector<engine::TaskHandle> _bannerFilledWaits;
    Records interstitialAdUnitRequestMapping;
    Records rewardedAdUnitRequestMapping;
    std::map<std::string, AdResult, std::less<>> rewardedAdUnitResultMapping;
    std::string rewardedShowFrom;

    // Rewarded units that failed to play and have not closed yet: unit -> its wait.
    std::map<std::string, engine::TaskHandle, std::less<>> _rewardedCloseWaits;

    std::vector<engine::Subscription> _sdkSubscriptions;
};

}  // namespace Vantora::Qarvel::Production
