// The mediation wrapper's shows, SDK event handlers, analytics and attribution events,
// impressions and value accounting (the set-up and requests are in MoPubAdManager.cpp).

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/log/Log.h"
#include "engine/tasks/Tasks.h"
#include "services/ads/mediation/MoPubAdManager.h"
#include "services/analytics/IAnalyticManager.h"
#include "services/attribution/IAppTrackingManager.h"
#include "services/root/Qarvel.h"
#include "services/userproperties/FirebaseUserAnalytics.h"
#include "services/userproperties/FirebaseUserProperties.h"

namespace Vantora::Qarvel::Production {
namespace {

const std::vector<AnalyticPlatform> AllThree{AnalyticPlatform::GameAnalytics, AnalyticPlatform::Firebase,
                                             AnalyticPlatform::Facebook};
// The list for events sent once by bare name to one platform and then again with parameters. Show
// starts and banner fills follow this two-step pattern; plain request and result events use
// AllThree instead.
const std::vector<AnalyticPlatform> DesignEventBackendOnly{AnalyticPlatform::GameAnalytics};

// Calls are nested to build longer names. A request or result event joins its stem and its outcome
// here first, then SendAnalyticEvent joins that with "Mopub". With "AD_INT_START" and "Mopub" the
// result is "AD_INT_START_Mopub".
std::string Compose(std::string_view first, std::string_view second) {
    return fmt::format("{}_{}", first, second);
}

// Decides between NO_FILL and ERROR from the SDK's message text. The string is taken by value so
// it can be lowered in place: "No Ads Found for unit" becomes "no ads found for unit" and counts
// as no fill, while "timeout" or an empty message matches neither phrase and counts as an error.
bool IsNoFill(std::string error) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(error.begin(), error.end(), error.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return error.find("no ads for ad unit") != std::string::npos ||
           error.find("no ads found") != std::string::npos;
}

// Two decimals with a "." whatever the locale (fmt ignores the locale unless asked).
std::string Fixed2(float value) {
    return fmt::format("{:.2f}", value);
}

// The parameter set shared by the show-start events and the banner fill event, so a key added or
// renamed here changes both.
EventParameters FillParameters(const AdRequestFillData& f) {
    EventParameters p;
    p.Add("LineItemName", EventValue(f.lineItemName()));
    p.Add("LineItemKey", EventValue(f.lineItemKey));
    p.Add("NetworkName", EventValue(f.networkName));
    p.Add("ValueType", EventValue(f.valueType));
    p.Add("EstValue", EventValue(f.estValue()));
    p.Add("Undisclosed", f.undisclosed());
    p.Add("FormatIssue", f.formatIssue);
    return p;
}

enum class ValueFormat { Interstitial, Rewarded, Banner };

// Adds a shown ad's estimated value, or one undisclosed ad, to the user properties.
void AccountValue(ValueFormat format, const AdRequestFillData& f) {
    // An ad is booked either as money or as a count of one, not both. An undisclosed ad leaves the
    // estimated value alone and sends no value-updated event.
    if (f.undisclosed() == 0) {
        const double value = f.estValue();
        if (format == ValueFormat::Interstitial) FirebaseUserProperties::Increase_QV_estLTV_INT(value);
        if (format == ValueFormat::Rewarded) FirebaseUserProperties::Increase_QV_estLTV_RV(value);
        if (format == ValueFormat::Banner) FirebaseUserProperties::Increase_QV_estLTV_Banner(value);
        // Sent after the increase above, so the total it reads is taken once this ad has been
        // booked.
        FirebaseUserAnalytics::SendEstLTVUpdatedEvents(FirebaseUserProperties::QV_estLTV_ALL_DOUBLE());
    } else {
        if (format == ValueFormat::Interstitial) FirebaseUserProperties::Increase_QV_undisclosed_INT(1);
        if (format == ValueFormat::Rewarded) FirebaseUserProperties::Increase_QV_undisclosed_RV(1);
        if (format == ValueFormat::Banner) FirebaseUserProperties::Increase_QV_undisclosed_Banner(1);
    }
}

}  // namespace

// Shows.

void MoPubAdManager::ShowInterstitialAd(const std::string& adUnitId) {
    // A unit that is not ready is left without any event, not even ERROR, so a caller that waits
    // for a result has to test readiness first.
    if (!IsInterstitialReady(adUnitId)) return;
    try {
        std::shared_ptr<AdRequestFillData> f = GetInterstitialFillData(adUnitId);
        // A ready unit may have no fill record. A default one stands in, so the start events and
        // the accounting below can dereference it.
        if (!f) f = std::make_shared<AdRequestFillData>();
        SendAdStartAnalyticEvent(AdAnalyticEvents::AD_INT_START, *f);
        SendAppTrackingAnalyticEvent(Qarvel::AppTrackingManager().GetInterstitialEventId(), adUnitId, *f);
        AccountValue(ValueFormat::Interstitial, *f);
        // Handed over last, after the start events and the value are sent, so that whatever the
        // SDK reports from inside this call comes after them.
        _sdk->ShowInterstitialAd(adUnitId);
    } catch (const std::exception& e) {
        engine::log::Warn("MopubAdManager - {}", e.what());
        // The two senders above swallow standard exceptions themselves, so what lands here comes
        // from fetching the event id, the accounting or the SDK call. The ERROR result answers the
        // caller in place of a dismissal.
        _interstitialShow.Raise(adUnitId, AdResult::ERROR);
    }
    // Placed after the try block so that a shown ad and a failed one both leave the unit ready for
    // a new request.
    ResetRequest(Kind::Interstitial, adUnitId);
}

void MoPubAdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    if (!HasRewardedVideo(adUnitId)) return;
    // The SDK's later events carry the unit but not the placement, so it is kept here for the
    // result. There is one value for all units: a second show replaces it, and a late result of
    // the first then reports the second's placement.
    rewardedShowFrom = from;
    try {
        std::shared_ptr<AdRequestFillData> f = GetRewardedFillData(adUnitId);
        if (!f) f = std::make_shared<AdRequestFillData>();
        SendAdStartAnalyticEvent(AdAnalyticEvents::AD_REW_START, *f);
        SendAppTrackingAnalyticEvent(Qarvel::AppTrackingManager().GetRewardedEventId(), adUnitId, *f);
        AccountValue(ValueFormat::Rewarded, *f);
        _sdk->ShowRewardedVideo(adUnitId, "");
    } catch (const std::exception& e) {
        engine::log::Warn("MopubAdManager - {}", e.what());
        // Raised directly, without going through ReportRewardedResult, so the unit's recorded
        // result is not touched and no AD_REW_SHOW event is sent.
        _rewardedShow.Raise(adUnitId, rewardedShowFrom, AdResult::ERROR);
    }
    ResetRequest(Kind::Rewarded, adUnitId);
}

void MoPubAdManager::WaitForCloseAfterFailure(const std::string& adUnitId) {
    // operator[] creates the entry on the first failure and finds the old one on a repeat. The
    // reference is to the map's own handle, so the task started below can be stopped later through
    // the map.
    engine::TaskHandle& wait = _rewardedCloseWaits[adUnitId];
    // A second failure before the close stops the earlier wait, so the time-out counts from the
    // latest failure and one result is reported, not two.
    engine::StopTask(wait);
    // Without a host no task can run, so then the SDK's close is what ends the show.
    if (!container) return;
    wait = engine::StartTask(*container, CloseAfterFailureRoutine(adUnitId));
}

// The unit id is taken by value because the coroutine outlives the event call that started it; a
// reference could dangle after the wait.
engine::Task MoPubAdManager::CloseAfterFailureRoutine(std::string adUnitId) {
    // Measured in Now(), so a game that has stopped its time still gets its answer. A failure at
    // 100.0 gives a deadline of 103.0.
    const float deadline = Now() + RewardedCloseAfterFailureTimeout;
    co_await engine::WaitUntil([deadline] { return Now() >= deadline; });
    // Must come before ReportRewardedResult, which stops any wait it finds for the unit and would
    // otherwise stop the very task that is calling it.
    _rewardedCloseWaits.erase(adUnitId);  // this task ends here: nothing left to stop
    engine::log::Warn("Rewarded video on {} failed to play and did not close; reported without the close",
                      adUnitId);
    ReportRewardedResult(adUnitId);
}

// The common end of a rewarded show, reached from the SDK's close or from the time-out. It cancels
// the wait, turns the recorded result into the one to report, clears it and raises the event.
void MoPubAdManager::ReportRewardedResult(const std::string& adUnitId) {
    // A close that arrives in time cancels the pending wait here, so the time-out does not report
    // the same show again.
    if (auto wait = _rewardedCloseWaits.find(adUnitId); wait != _rewardedCloseWaits.end()) {
        engine::StopTask(wait->second);
        _rewardedCloseWaits.erase(wait);
    }
    const auto it = rewardedAdUnitResultMapping.find(adUnitId);
    if (it == rewardedAdUnitResultMapping.end()) return;
    // Any other recorded value, such as NONE when neither a reward nor a failure came, is reported
    // as CLOSE.
    const AdResult result =
        it->second == AdResult::REWARD || it->second == AdResult::ERROR ? it->second : AdResult::CLOSE;
    // Cleared before the event is raised, so a handler that starts another show does not have its
    // new result wiped afterwards. After a time-out has reported ERROR, a late close therefore
    // finds NONE and reports CLOSE.
    it->second = AdResult::NONE;
    // With no subscriber the analytics event is skipped too, but the result has already been
    // cleared.
    if (_rewardedShow.Count() == 0) return;
    SendAnalyticEvent(Compose(ToString(AdAnalyticEvents::AD_REW_SHOW), ToString(result)));
    _rewardedShow.Raise(adUnitId, rewardedShowFrom, result);
}

// SDK events.

void MoPubAdManager::SubscribeEvents() {
    // The handlers capture a raw `this`, so the subscriptions are kept in _sdkSubscriptions and
    // must not outlive the wrapper. Calling this twice without dropping them would handle each SDK
    // event twice.
    AdMediationSdkEvents& e = _sdk->Events();
    auto& subs = _sdkSubscriptions;
    subs.push_back(
        e.SdkInitialized.Subscribe([this](const std::string& unit) { _sdkInitialized.Raise(unit); }));
    subs.push_back(e.AdLoaded.Subscribe(
        [this](const std::string& unit, float height) { OnAdLoadedEvent(unit, height); }));
    subs.push_back(e.AdFailed.Subscribe(
        [this](const std::string& unit, const std::string& error) { OnAdFailedEvent(unit, error); }));
    subs.push_back(e.AdClicked.Subscribe([](const std::string&) {}));
    subs.push_back(e.AdExpanded.Subscribe([](const std::string&) {}));
    subs.push_back(e.AdCollapsed.Subscribe([](const std::string&) {}));
    subs.push_back(e.InterstitialLoaded.Subscribe(
        [this](const std::string& unit) { OnLoaded(Kind::Interstitial, unit); }));
    subs.push_back(e.InterstitialFailed.Subscribe([this](const std::string& unit, const std::string& error) {
        OnFailed(Kind::Interstitial, unit, error);
    }));
    subs.push_back(e.InterstitialShown.Subscribe([](const std::string&) {}));
    subs.push_back(e.InterstitialClicked.Subscribe([](const std::string&) {}));
    subs.push_back(e.InterstitialDismissed.Subscribe(
        [this](const std::string& unit) { OnInterstitialDismissedEvent(unit); }));
    // Expiry of an interstitial just clears the status; unlike the rewarded handler, it does not
    // request a new ad.
    subs.push_back(e.InterstitialExpired.Subscribe([this](const std::string& unit) {
        if (AdRequestData* record = Find(interstitialAdUnitRequestMapping, unit))
            record->requestStatus = AdRequestStatus::NONE;
    }));
    subs.push_back(
        e.RewardedVideoLoaded.Subscribe([this](const std::string& unit) { OnLoaded(Kind::Rewarded, unit); }));
    subs.push_back(e.RewardedVideoFailed.Subscribe([this](const std::string& unit, const std::string& error) {
        OnFailed(Kind::Rewarded, unit, error);
    }));
    subs.push_back(e.RewardedVideoExpired.Subscribe(
        [this](const std::string& unit) { OnRewardedVideoExpiredEvent(unit); }));
    subs.push_back(e.RewardedVideoShown.Subscribe([](const std::string&) {}));
    subs.push_back(e.RewardedVideoClicked.Subscribe([](const std::string&) {}));
    subs.push_back(e.RewardedVideoFailedToPlay.Subscribe(
        [this](const std::string& unit, const std::string&) { OnRewardedVideoFailedToPlayEvent(unit); }));
    // The reward's label and amount are dropped: the show event tells the game that a reward was
    // granted, not how much.
    subs.push_back(
        e.RewardedVideoReceivedReward.Subscribe([this](const std::string& unit, const std::string&, float) {
            OnRewardedVideoReceivedRewardEvent(unit);
        }));
    subs.push_back(e.RewardedVideoClosed.Subscribe(
        [this](const std::string& unit) { OnRewardedVideoClosedEvent(unit); }));
    subs.push_back(e.RewardedVideoLeavingApplication.Subscribe([](const std::string&) {}));
    subs.push_back(e.ImpressionTracked.Subscribe([this](const std::string& unit, const ImpressionData& data) {
        OnImpressionTrackedEvent(unit, data);
    }));
    subs.push_back(e.AdapterResponseTime.Subscribe(
        [this](const std::string& unit, float time) { OnAdapterResponseTimeEvent(unit, time); }));
}

// Records a fill for either full-screen format. Units without a record are ignored, so a late
// answer for a unit that is not set up changes nothing and sends nothing.
void MoPubAdManager::OnLoaded(Kind kind, const std::string& adUnitId) {
    AdRequestData* record = Find(RecordsOf(kind), adUnitId);
    if (!record) return;
    if (!record->fillData) record->fillData = std::make_shared<AdRequestFillData>();
    // Time from the request's start to this event: a load sent at 12.0 and answered at 13.5 gives
    // 1.5, later sent as "1.50" in the attribution event.
    record->fillData->responseTime = Now() - record->reqStartTime;
    record->requestStatus = AdRequestStatus::FILLED;
    const AdAnalyticEvents stem =
        kind == Kind::Interstitial ? AdAnalyticEvents::AD_INT_REQ : AdAnalyticEvents::AD_REW_REQ;
    SendAnalyticEvent(Compose(ToString(stem), ToString(AdRequestStatus::FILLED)));
}

void MoPubAdManager::OnFailed(Kind kind, const std::string& adUnitId, const std::string& error) {
    AdRequestData* record = Find(RecordsOf(kind), adUnitId);
    if (!record) return;
    // Dropped so that data of an earlier fill cannot be read as belonging to this failed request.
    record->fillData.reset();
    // Set before the event is sent, since the event's name is built from this status.
    record->requestStatus = IsNoFill(error) ? AdRequestStatus::NO_FILL : AdRequestStatus::ERROR;
    const AdAnalyticEvents stem =
        kind == Kind::Interstitial ? AdAnalyticEvents::AD_INT_REQ : AdAnalyticEvents::AD_REW_REQ;
    SendAnalyticEvent(Compose(ToString(stem), ToString(record->requestStatus)));
}

void MoPubAdManager::OnAdLoadedEvent(const std::string& adUnitId, float height) {
    AdRequestData* record = Find(bannerAdUnitRequestMapping, adUnitId);
    if (!record) return;
    if (!record->fillData) record->fillData = std::make_shared<AdRequestFillData>();
    record->requestStatus = AdRequestStatus::FILLED;
    // Taken before the event is raised, because a handler may destroy or request the banner again.
    // From here on `record` is not used, and the shared pointer keeps this fill alive for the
    // wait.
    std::shared_ptr<AdRequestFillData> fill = record->fillData;
    _bannerLoaded.Raise(adUnitId, height);
    // One wait per load, for as long as its impression takes; those that ended are dropped.
    std::erase_if(_bannerFilledWaits, [](const engine::TaskHandle& wait) { return !wait.IsRunning(); });
    // A load alone is not booked: the value is known once OnImpressionTrackedEvent has filled the
    // record and set readyToUse. If no impression comes, the wait stays pending and nothing is
    // counted.
    _bannerFilledWaits.push_back(DoAfterCondition(
        [fill] { return fill->readyToUse; },
        [this, fill] {
            try {
                Qarvel::AnalyticManager().SendEvent("AD_BANNER_REQ_FILLED", DesignEventBackendOnly);
                Qarvel::AnalyticManager().SendEvent("AD_BANNER_REQ_FILLED", FillParameters(*fill));
            } catch (const std::exception& e) {
                engine::log::Info("\n+Send Analytic exception - AdManager\n|-{}\n |-", e.what());
            }
            // Outside the try block, so a standard exception from analytics does not lose the ad's
            // value.
            AccountValue(ValueFormat::Banner, *fill);
            // Clears the signal once it is booked, so the same impression is not counted again if
            // a later load reuses this record.
            fill->readyToUse = false;
        }));
}

void MoPubAdManager::OnAdFailedEvent(const std::string& adUnitId, const std::string& error) {
    if (AdRequestData* record = Find(bannerAdUnitRequestMapping, adUnitId)) {
        record->requestStatus = IsNoFill(error) ? AdRequestStatus::NO_FILL : AdRequestStatus::ERROR;
        SendAnalyticEvent(
            Compose(ToString(AdAnalyticEvents::AD_BANNER_REQ), ToString(record->requestStatus)));
    }
    if (auto shown = bannerAdUnitShownMapping.find(adUnitId); shown != bannerAdUnitShownMapping.end())
        shown->second = true;
}

void MoPubAdManager::OnInterstitialDismissedEvent(const std::string& adUnitId) {
    // Sent before the result is raised. SendAnalyticEvent swallows standard exceptions, so a
    // failing backend does not keep the game from learning that the ad was closed.
    SendAnalyticEvent(Compose(ToString(AdAnalyticEvents::AD_INT_SHOW), ToString(AdResult::CLOSE)));
    _interstitialShow.Raise(adUnitId, AdResult::CLOSE);
}

void MoPubAdManager::OnRewardedVideoExpiredEvent(const std::string& adUnitId) {
    AdRequestData* record = Find(rewardedAdUnitRequestMapping, adUnitId);
    if (!record) return;
    // Cleared first, so the new request starts from NONE and not from the expired fill's status.
    record->requestStatus = AdRequestStatus::NONE;
    RequestRewardedVideo(adUnitId);
}

void MoPubAdManager::OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId) {
    const auto it = rewardedAdUnitResultMapping.find(adUnitId);
    if (it == rewardedAdUnitResultMapping.end()) return;
    // The latest event decides: a reward after this failure turns the result into REWARD, while a
    // failure after a reward turns it into ERROR.
    it->second = AdResult::ERROR;
    WaitForCloseAfterFailure(adUnitId);
}

void MoPubAdManager::OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId) {
    if (auto it = rewardedAdUnitResultMapping.find(adUnitId); it != rewardedAdUnitResultMapping.end())
        it->second = AdResult::REWARD;
}

void MoPubAdManager::OnRewardedVideoClosedEvent(const std::string& adUnitId) {
    if (rewardedAdUnitResultMapping.contains(adUnitId)) ReportRewardedResult(adUnitId);
}

// Impression and response-time events do not say which format they belong to, so the maps are
// searched in turn. A unit id present in more than one resolves to interstitial first, then
// rewarded, then banner.
AdRequestData* MoPubAdManager::FindInAnyMap(const std::string& adUnitId) {
    if (AdRequestData* record = Find(interstitialAdUnitRequestMapping, adUnitId)) return record;
    if (AdRequestData* record = Find(rewardedAdUnitRequestMapping, adUnitId)) return record;
    return Find(bannerAdUnitRequestMapping, adUnitId);
}

void MoPubAdManager::OnImpressionTrackedEvent(const std::string& adUnitId, const ImpressionData& data) {
    AdRequestData* record = FindInAnyMap(adUnitId);
    // An impression is applied to an existing fill record and does not create one; without a
    // record its data is dropped.
    if (!record || !record->fillData) return;
    AdRequestFillData& f = *record->fillData;
    f.valueType = data.precision;
    f.networkName = data.networkName;
    f.SetLineItemName(data.adGroupName);
    f.lineItemKey = data.adGroupId;
    // An impression without revenue is stored as -1.0, which keeps it apart from a reported
    // revenue of 0.0.
    f.rawRevenue = data.publisherRevenue.value_or(-1.0);
    f.LogAll();
    // Set last, once all fields are in place, because a pending banner wait takes this flag as its
    // signal to send and book them.
    f.readyToUse = true;
}

void MoPubAdManager::OnAdapterResponseTimeEvent(const std::string& adUnitId, float time) {
    AdRequestData* record = FindInAnyMap(adUnitId);
    if (record && record->fillData) record->fillData->networkResponseTime = time;
}

// Analytics and attribution.

void MoPubAdManager::SendAnalyticEvent(const std::string& eventName) {
    // Failures are logged and swallowed because callers still have work after this call, such as
    // raising the show's result.
    try {
        Qarvel::AnalyticManager().SendEvent(Compose(eventName, "Mopub"), AllThree);
    } catch (const std::exception& e) {
        engine::log::Info("\n+Send Analytic exception - AdManager\n|-{}\n |-", e.what());
    }
}

void MoPubAdManager::SendAdStartAnalyticEvent(AdAnalyticEvents stem, const AdRequestFillData& f) {
    try {
        const std::string name = Compose(ToString(stem), "Mopub");
        // The same name goes out twice: bare to the single platform, then with the fill
        // parameters, led by responseTime.
        Qarvel::AnalyticManager().SendEvent(name, DesignEventBackendOnly);
        EventParameters parameters;
        parameters.Add("responseTime", EventValue(static_cast<double>(f.responseTime)));
        for (const auto& [key, value] : FillParameters(f)) parameters.Add(key, value);
        Qarvel::AnalyticManager().SendEvent(name, parameters);
    } catch (const std::exception& e) {
        engine::log::Info("\n+Send Analytic exception - AdManager\n|-{}\n |-", e.what());
    }
}

void MoPubAdManager::SendAppTrackingAnalyticEvent(const std::string& eventName, const std::string& adUnitId,
                                                  const AdRequestFillData& f) {
    // A standard exception ends here, so failed tracking does not stop the show that called it.
    // The event id is fetched by the caller, outside this block.
    try {
        AppTrackingEvent event(eventName);
        event.addCallbackParameter("med", "mopub");
        event.addCallbackParameter("adUnit", adUnitId);
        event.addCallbackParameter("item", f.lineItemKey);
        event.addCallbackParameter("respT", Fixed2(f.responseTime));
        event.addCallbackParameter("netRespT", Fixed2(f.networkResponseTime));
        event.addCallbackParameter("precType", std::to_string(f.precision()));
        event.addCallbackParameter("rev", std::to_string(f.revenue()));
        Qarvel::AppTrackingManager().TrackEvent(event);
    } catch (const std::exception&) {
        engine::log::Info("Send App Tracking Analytic exception - MopubAdManager");
    }
}

}  // namespace Vantora::Qarvel::Production
