/*
 * Starts the mediation SDK and keeps one request record per ad unit, in separate maps for
 * interstitials, rewarded videos and banners. Initialize must come first, since it supplies the
 * task host, and a set-up or enable call must register a unit before requests for it are accepted.
 * An interstitial or rewarded request runs as a task that spaces its attempts by a gap table and
 * repeats until the record reads FILLED; banner requests go straight to the SDK. Tasks and SDK
 * calls meet only in the record's status, so whoever changes it wakes the waiting task.
 */
#include "services/ads/mediation/MoPubAdManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "services/ads/sdk/LocalAdMediationSdk.h"
#include "services/root/Qarvel.h"

namespace Vantora::Qarvel::Production {
namespace {

// Without a live root the ids come from a default-constructed record. The result is a copy, so it
// stays usable if the root goes away meanwhile.
AdditionalNetworkConfig NetworkIds() {
    const engine::Ref<Qarvel> root = Qarvel::Instance();
    return root ? root->AdditionalNetworkConfig : AdditionalNetworkConfig{};
}

}  // namespace

// A null `sdk` selects the local one, so `_sdk` starts non-null and the methods below use it
// unchecked.
MoPubAdManager::MoPubAdManager(std::shared_ptr<IAdMediationSdk> sdk)
    : _sdk(sdk ? std::move(sdk) : std::make_shared<LocalAdMediationSdk>()) {}

// The request routines and the start-up wait use `this` and the maps, so pending tasks are stopped
// before those members go.
MoPubAdManager::~MoPubAdManager() {
    for (Records* records :
         {&bannerAdUnitRequestMapping, &interstitialAdUnitRequestMapping, &rewardedAdUnitRequestMapping})
        for (auto& [unit, record] : *records) engine::StopTask(record.requestRoutine);
    for (auto& wait : _bannerFilledWaits) engine::StopTask(wait);
    for (auto& [unit, wait] : _rewardedCloseWaits) engine::StopTask(wait);
    engine::StopTask(_initCoroutine);
}

// Unscaled time keeps running when game time is slowed or paused, which matches the realtime waits
// in RequestRoutine.
float MoPubAdManager::Now() {
    return engine::Time::UnscaledTime();
}

// The pointer refers into the map and dies with its entry. Code that waits must look the record up
// again, as RequestRoutine does.
AdRequestData* MoPubAdManager::Find(Records& records, const std::string& adUnitId) {
    const auto it = records.find(adUnitId);
    return it == records.end() ? nullptr : &it->second;
}

const AdRequestData* MoPubAdManager::Find(const Records& records, const std::string& adUnitId) {
    const auto it = records.find(adUnitId);
    return it == records.end() ? nullptr : &it->second;
}

// Set-up.

void MoPubAdManager::Initialize(engine::Component& host, const std::string& anyAdUnitId,
                                bool isConsentGiven) {
    const AdditionalNetworkConfig ids = NetworkIds();
    if (!ids.IronSourceAppKeyAndroid.empty()) _sdk->StartDemandOnlyNetwork(ids.IronSourceAppKeyAndroid);
    // Set before the early returns below, so that a call made after the SDK has started still
    // renews the task host.
    container = engine::Ref<engine::Component>(host);
    if (!_isInitCalled) {
        if (_sdk->IsSdkInitialized()) {
            // Said on the first call after the start; the calls after it stay silent.
            if (!_startedWarned) engine::log::Warn("Mopub already initialized");
            _startedWarned = true;
            return;
        }
        _isInitCalled = true;
        // Subscribed before the start, so that a start that finishes inside the call is seen.
        _initFinished = _sdk->Events().SdkInitialized.Subscribe([this](const std::string&) {
            _isInitCalled = false;
            _initFinished.Reset();
        });
        StartAction(anyAdUnitId, isConsentGiven);
        return;
    }
    // A start is already outstanding. The newer call replaces the older wait, so at most one
    // deferred start is pending.
    engine::StopTask(_initCoroutine);
    _initCoroutine =
        DoAfterCondition([this] { return !_isInitCalled && _sdk->IsSdkInitialized(); },
                         [this, anyAdUnitId, isConsentGiven] { StartAction(anyAdUnitId, isConsentGiven); });
}

void MoPubAdManager::StartAction(const std::string& anyAdUnitId, bool isConsentGiven) {
    // Example: Initialize with an empty unit id sets `_isInitCalled`, StartAction warns and this
    // clears the flag, so a later Initialize with a real id runs the start again.
    auto notStarted = [this] {
        // Nothing outstanding: the next Initialize tries again instead of waiting for ever.
        if (!_sdk->IsSdkInitialized()) {
            _isInitCalled = false;
            _initFinished.Reset();
        }
    };
    if (_sdk->IsSdkInitialized()) {
        engine::log::Warn("Mopub already initialized");
        return;
    }
    if (anyAdUnitId.empty()) {
        engine::log::Warn("AnyAdUnitId is null");
        notStarted();
        return;
    }
    const AdditionalNetworkConfig ids = NetworkIds();
    SdkConfiguration configuration;
    configuration.adUnitId = anyAdUnitId;
    configuration.sdkLoggingEnabled = false;
    configuration.allowLegitimateInterest = true;
    MediatedNetwork admob;
    admob.name = "GoogleAdMob";
    admob.builtIn = true;
    // "npa" is AdMob's switch for non-personalised ads, so the flag is inverted: consent given
    // sends "0", consent refused sends "1".
    admob.mediationSettings = {{"npa", isConsentGiven ? "0" : "1"}};
    configuration.mediatedNetworks.push_back(admob);
    // A network whose id is empty is left out of the start altogether. The settings key differs
    // per adapter class, hence the third argument.
    auto adapter = [&](const std::string& id, const char* className, const char* key) {
        if (id.empty()) return;
        MediatedNetwork network;
        network.name = className;
        network.networkSettings = {{key, id}};
        configuration.mediatedNetworks.push_back(std::move(network));
    };
    adapter(ids.FyberAppIdAndroid, "com.fyber.mediation.mopub.FyberAdapterConfiguration", "appID");
    adapter(ids.TikTokAppKeyAndroid, "com.mopub.mobileads.TiktokAudienceAdAdapterConfiguration", "appKey");
    adapter(ids.PangleAppIdAndroid, "com.mopub.mobileads.PangleAdapterConfiguration", "app_id");
    // The handlers go in before the start so that no early SDK event is missed.
    if (_sdkSubscriptions.empty()) SubscribeEvents();
    _sdk->InitializeSdk(configuration);
}

// An empty handle means nothing was scheduled and `action` will not run.
engine::TaskHandle MoPubAdManager::DoAfterCondition(std::function<bool()> condition,
                                                    std::function<void()> action) {
    if (!container) {
        engine::log::Warn("MopubAdManager - no task host; Initialize gives one");
        return {};
    }
    return engine::StartTask(*container, DoAfterConditionRoutine(std::move(condition), std::move(action)));
}

// Both functions are taken by value because the coroutine frame must own them; references would
// dangle once the starting call has returned.
engine::Task MoPubAdManager::DoAfterConditionRoutine(std::function<bool()> condition,
                                                     std::function<void()> action) {
    co_await engine::WaitUntil(condition);
    if (action) action();
}

// Resets the records in place without erasing them, so units stay registered and can be requested
// again without a new set-up.
void MoPubAdManager::Restart() {
    RestartInterstitial();
    RestartRewardedVideo();
    RestartBanner();
}

void MoPubAdManager::RestartInterstitial() {
    for (auto& [unit, record] : interstitialAdUnitRequestMapping) DestroyInterstitialAd(unit);
}

void MoPubAdManager::RestartRewardedVideo() {
    // A rewarded show in progress is left alone: its result still arrives after the restart.
    for (auto& [unit, record] : rewardedAdUnitRequestMapping) {
        engine::StopTask(record.requestRoutine);
        record.Reset();
    }
}

void MoPubAdManager::RestartBanner() {
    for (auto& [unit, record] : bannerAdUnitRequestMapping) DestroyBanner(unit);
}

void MoPubAdManager::SetupInterstitial(const UnitIds& interstitialAdUnits) {
    if (interstitialAdUnits.empty()) return;
    _sdk->LoadPlugins(AdFormat::Interstitial, interstitialAdUnits);
    EnableInterstitialAd(interstitialAdUnits);
}

// Registers units for requests; RequestAd ignores a unit that has no record. A unit already known
// keeps its record and last result, so a repeated set-up does not disturb a running request or
// forget a loaded video.
void MoPubAdManager::SetupRewardedVideo(const UnitIds& rewardedAdUnits) {
    if (rewardedAdUnits.empty()) return;
    _sdk->LoadPlugins(AdFormat::RewardedVideo, rewardedAdUnits);
    for (const std::string& unit : rewardedAdUnits) {
        if (rewardedAdUnitRequestMapping.contains(unit)) continue;
        rewardedAdUnitRequestMapping.emplace(unit, AdRequestData(AdRequestStatus::NONE, {}));
        rewardedAdUnitResultMapping.emplace(unit, AdResult::NONE);
    }
}

void MoPubAdManager::SetupBanner(const UnitIds& bannerAdUnits) {
    if (bannerAdUnits.empty()) return;
    _sdk->LoadPlugins(AdFormat::Banner, bannerAdUnits);
    EnableBanner(bannerAdUnits);
}

void MoPubAdManager::EnableBanner(const UnitIds& bannerAdUnits) {
    for (const std::string& unit : bannerAdUnits) {
        if (bannerAdUnitRequestMapping.contains(unit)) continue;
        bannerAdUnitRequestMapping.emplace(unit, AdRequestData(AdRequestStatus::NONE, {}));
        // Starts as true so that a banner counts as shown as soon as it fills. IsBannerShown also
        // needs the FILLED status: right after this line it answers false, and once the record
        // reads FILLED it answers true, unless HideBanner has cleared the flag.
        bannerAdUnitShownMapping[unit] = true;
    }
}

void MoPubAdManager::EnableInterstitialAd(const UnitIds& interstitialAdUnits) {
    for (const std::string& unit : interstitialAdUnits)
        if (!interstitialAdUnitRequestMapping.contains(unit))
            interstitialAdUnitRequestMapping.emplace(unit, AdRequestData(AdRequestStatus::NONE, {}));
}

namespace {
// Keeps the table non-empty: an empty one becomes a single gap of 0 seconds. The doubled braces in
// the message print as {0}.
void CopyGaps(std::vector<int>& table, const std::vector<int>& gaps, const char* kind) {
    if (gaps.empty()) {
        engine::log::Warn("MopubAdManager - an empty {} request gap table reads as {{0}}", kind);
        table = {0};
        return;
    }
    table = gaps;
}
}  // namespace

void MoPubAdManager::SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) {
    CopyGaps(interstitialRequestIntervals, requestWaitIntervals, "interstitial");
}

void MoPubAdManager::SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) {
    CopyGaps(rewardedRequestIntervals, requestWaitIntervals, "rewarded");
}

// Requests.

bool MoPubAdManager::IsReady(Kind kind, const std::string& adUnitId) {
    // The two kinds differ in their source: an interstitial is judged by its own record, a
    // rewarded video by asking the SDK. A rewarded record can therefore read FILLED while its
    // video is already gone.
    return kind == Kind::Interstitial ? IsInterstitialReady(adUnitId) : HasRewardedVideo(adUnitId);
}

void MoPubAdManager::RequestInterstitialAd(const std::string& adUnitId) {
    RequestAd(Kind::Interstitial, adUnitId);
}

void MoPubAdManager::RequestRewardedVideo(const std::string& adUnitId) {
    RequestAd(Kind::Rewarded, adUnitId);
}

void MoPubAdManager::RequestAd(Kind kind, const std::string& adUnitId) {
    if (!isEnabled) return;
    AdRequestData* record = Find(RecordsOf(kind), adUnitId);
    // One routine per unit at most: a request made while another is loading or waiting out its gap
    // is dropped, not queued.
    if (!record || record->requestRoutine.IsRunning()) return;
    // RequestRoutine turns away a record that reads NO_FILL or ERROR, so one left in that state
    // without a routine is reset before the start.
    if (record->requestStatus == AdRequestStatus::NO_FILL || record->requestStatus == AdRequestStatus::ERROR)
        record->Reset();
    StartRequest(kind, adUnitId);
}

void MoPubAdManager::StartRequest(Kind kind, const std::string& adUnitId) {
    if (!container) {
        engine::log::Warn("MopubAdManager - a request before Initialize gave a task host is ignored");
        return;
    }
    // The routine may end inside StartTask; its handle then reads as not running.
    engine::TaskHandle handle = engine::StartTask(*container, RequestRoutine(kind, adUnitId, 0));
    if (AdRequestData* record = Find(RecordsOf(kind), adUnitId)) record->requestRoutine = handle;
}

// Loads one ad and repeats after each failure until the record reads FILLED. `i` picks the gap and
// stays on the table's last entry: with gaps {0, 10, 30} the attempts wait for 0, 10, 30, 30 and
// so on, in seconds since the last start. The id is taken by value because the frame outlives the
// caller's string.
engine::Task MoPubAdManager::RequestRoutine(Kind kind, std::string adUnitId, std::size_t i) {
    // The wrapper stops its routines when it is destroyed, so `this` outlives each resume; the
    // record is looked up again after every wait, since the maps may change meanwhile.
    auto record = [this, kind, &adUnitId] { return Find(RecordsOf(kind), adUnitId); };
    // An empty table gives index 0, because size() - 1 would wrap round to a huge unsigned value.
    // The table is read afresh on each use and the index clamped, since a shorter one may be set
    // while the routine waits.
    auto lastIndex = [this, kind] { return Gaps(kind).empty() ? std::size_t{0} : Gaps(kind).size() - 1; };
    auto gap = [this, kind](std::size_t index) {
        const std::vector<int>& gaps = Gaps(kind);
        return gaps.empty() ? 0 : gaps[std::min(index, gaps.size() - 1)];
    };
    // Shared by all units of the kind: the gap counts from the latest start of any of them, as
    // known when the wait is worked out.
    float& lastStart =
        kind == Kind::Interstitial ? _lastInterstitialRequestStartTime : _lastRewardedRequestStartTime;

    if (!record()) co_return;
    const AdRequestStatus status = record()->requestStatus;
    // Only an unrequested unit, or one whose filled ad is no longer ready, goes on. An ad that is
    // loaded and ready is kept and not requested over.
    if (!(status == AdRequestStatus::NONE ||
          (status == AdRequestStatus::FILLED && !IsReady(kind, adUnitId)))) {
        record()->requestRoutine = {};
        co_return;
    }
    record()->requestStatus = AdRequestStatus::REQUESTING;
    i = std::min(i, lastIndex());
    while (true) {
        while (!engine::Network::IsReachable()) co_await engine::WaitForSecondsRealtime(1.0f);
        // Worked out after the network is back, so time spent offline counts towards the gap. With
        // a last start at 100, a gap of 20 and the clock at 112 the wait is 8; at 130 the
        // difference is negative and becomes 0.
        const float wait = std::max(0.0f, lastStart + static_cast<float>(gap(i)) - Now());
        if (wait > 0) co_await engine::WaitForSecondsRealtime(wait);
        if (!record()) co_return;
        // Noted before the SDK call, so that the gap runs from start to start and an attempt that
        // throws counts too.
        lastStart = Now();
        record()->reqStartTime = lastStart;
        try {
            if (kind == Kind::Interstitial)
                _sdk->RequestInterstitialAd(adUnitId, "", "");
            else
                _sdk->RequestRewardedVideo(adUnitId, "", "", 99999, 99999, "");
        } catch (const std::exception& e) {
            engine::log::Warn("MopubAdManager - {}", e.what());
            // Looked up again because the SDK may have raised events inside the call. ERROR ends
            // the status wait below, so a throw is retried with the next gap like any failed load.
            if (AdRequestData* failed = record()) {
                failed->requestStatus = AdRequestStatus::ERROR;
                if (kind == Kind::Interstitial) failed->fillData.reset();
            }
        }
        i = std::min(i + 1, lastIndex());
        // The outcome is first tested in the next frame, even when the SDK answered inside the
        // call or threw: with a gap of 0 a failing load would otherwise be sent again and again
        // without the frame ever ending.
        co_await engine::NextFrame{};
        // There is no time limit. If the SDK never answers, the routine stays here, and RequestAd
        // drops further requests for the unit until its record is reset.
        co_await engine::WaitUntil([&] {
            const AdRequestData* r = record();
            return !r || r->requestStatus != AdRequestStatus::REQUESTING;
        });
        if (!record()) co_return;
        if (record()->requestStatus == AdRequestStatus::FILLED) {
            record()->requestRoutine = {};
            co_return;
        }
        // Set back before the gap is waited out, so the unit reads as REQUESTING between attempts
        // and a failure status stays visible only briefly.
        record()->requestStatus = AdRequestStatus::REQUESTING;
    }
}

bool MoPubAdManager::IsInterstitialReady(const std::string& adUnitId) {
    const AdRequestData* record = Find(interstitialAdUnitRequestMapping, adUnitId);
    return isEnabled && record && record->requestStatus == AdRequestStatus::FILLED;
}

// Needs no record for the unit, since the SDK itself is asked. A throw is logged and answered as
// no video, so callers need no handler.
bool MoPubAdManager::HasRewardedVideo(const std::string& adUnitId) {
    if (!isEnabled) return false;
    try {
        return _sdk->HasRewardedVideo(adUnitId);
    } catch (const std::exception& e) {
        engine::log::Warn("MopubAdManager - {}", e.what());
        return false;
    }
}

void MoPubAdManager::ResetRequest(Kind kind, const std::string& adUnitId) {
    if (AdRequestData* record = Find(RecordsOf(kind), adUnitId)) {
        // Stopped before the reset, so that no old routine goes on working with the fresh record.
        engine::StopTask(record->requestRoutine);
        record->Reset();
    }
}

void MoPubAdManager::DestroyInterstitialAd(const std::string& adUnitId) {
    ResetRequest(Kind::Interstitial, adUnitId);
}

void MoPubAdManager::DisableInterstitialAd() {
    // The records must still exist here, because they hold the handles of the tasks to stop. After
    // the clear, requests are ignored until EnableInterstitialAd registers the units again.
    RestartInterstitial();
    interstitialAdUnitRequestMapping.clear();
}

// Banners.

void MoPubAdManager::RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize) {
    // Banners bypass the request routine, so neither gap nor retry applies here. The size argument
    // is ignored: 320 x 50 is sent whatever the caller passes.
    if (!isEnabled || !bannerAdUnitRequestMapping.contains(adUnitId)) return;
    _sdk->RequestBanner(adUnitId, position, 320, 50, "", "");
}

bool MoPubAdManager::IsBannerReady(const std::string& adUnitId) {
    const AdRequestData* record = Find(bannerAdUnitRequestMapping, adUnitId);
    return record && record->requestStatus == AdRequestStatus::FILLED;
}

bool MoPubAdManager::IsBannerShown(const std::string& adUnitId) {
    const auto it = bannerAdUnitShownMapping.find(adUnitId);
    return IsBannerReady(adUnitId) && it != bannerAdUnitShownMapping.end() && it->second;
}

void MoPubAdManager::ShowBanner(const std::string& adUnitId) {
    if (!isEnabled) return;
    _sdk->ShowBanner(adUnitId, true);
    // The SDK is told in either case, but the flag follows only for a filled banner.
    if (IsBannerReady(adUnitId)) bannerAdUnitShownMapping[adUnitId] = true;
}

void MoPubAdManager::HideBanner(const std::string& adUnitId) {
    // Unlike ShowBanner this does not test `isEnabled`, so a visible banner can be hidden while
    // ads are switched off.
    _sdk->ShowBanner(adUnitId, false);
    if (IsBannerReady(adUnitId)) bannerAdUnitShownMapping[adUnitId] = false;
}

void MoPubAdManager::DestroyBanner(const std::string& adUnitId) {
    if (AdRequestData* record = Find(bannerAdUnitRequestMapping, adUnitId)) {
        if (record->requestStatus != AdRequestStatus::NONE) _sdk->DestroyBanner(adUnitId);
        engine::StopTask(record->requestRoutine);
        record->Reset();
    }
    // Back to the starting value, so that the next banner on this unit counts as shown once it
    // fills, even if this one had been hidden.
    if (auto shown = bannerAdUnitShownMapping.find(adUnitId); shown != bannerAdUnitShownMapping.end())
        shown->second = true;
}

void MoPubAdManager::DisableBanner() {
    // Comes before the clears: it walks the records to find the banners the SDK has to destroy.
    RestartBanner();
    bannerAdUnitRequestMapping.clear();
    bannerAdUnitShownMapping.clear();
}

// Fill records.

std::shared_ptr<AdRequestFillData> MoPubAdManager::GetInterstitialFillData(
    const std::string& adUnitId) const {
    // Null means either an unknown unit or a record without fill data. The shared pointer keeps
    // the data alive for the caller even after the record drops it.
    const AdRequestData* record = InterstitialRequest(adUnitId);
    return record ? record->fillData : nullptr;
}

std::shared_ptr<AdRequestFillData> MoPubAdManager::GetRewardedFillData(const std::string& adUnitId) const {
    const AdRequestData* record = RewardedRequest(adUnitId);
    return record ? record->fillData : nullptr;
}

const AdRequestData* MoPubAdManager::InterstitialRequest(const std::string& adUnitId) const {
    return Find(interstitialAdUnitRequestMapping, adUnitId);
}

const AdRequestData* MoPubAdManager::RewardedRequest(const std::string& adUnitId) const {
    return Find(rewardedAdUnitRequestMapping, adUnitId);
}

const AdRequestData* MoPubAdManager::BannerRequest(const std::string& adUnitId) const {
    return Find(bannerAdUnitRequestMapping, adUnitId);
}

}  // namespace Vantora::Qarvel::Production
