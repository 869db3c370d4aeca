/*
 * Simulates ad loading and showing with random draws. Setup calls create one record per ad unit,
 * and requests for units without a record are ignored. A banner request is decided at once, while
 * interstitial and rewarded requests run as a coroutine on the host given to Initialize, waiting
 * through a gap table until a draw fills the unit. Shows need a filled record, raise their result
 * inside the call and then empty the record. Event handlers may call back in and change the maps,
 * so the interstitial and rewarded shows look their record up again after raising.
 */
#include "services/ads/offline/MoPubAdManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tasks/Tasks.h"

namespace Vantora::Qarvel::Development {
namespace {

// An unknown unit gives nullopt, which is different from NONE and never compares equal to FILLED,
// so readiness checks need no separate test for it.
std::optional<AdRequestStatus> StatusIn(const std::map<std::string, AdRequestData, std::less<>>& records,
                                        const std::string& adUnitId) {
    const auto it = records.find(adUnitId);
    if (it == records.end()) return std::nullopt;
    return it->second.requestStatus;
}

}  // namespace

MoPubAdManager::~MoPubAdManager() {
    // Request routines use `this` after each wait, so they must be stopped before the maps go
    // away. Banner requests start no routine and need no such step.
    for (Records* records : {&interstitialAdUnitRequestMapping, &rewardedAdUnitRequestMapping})
        for (auto& [unit, record] : *records) engine::StopTask(record.requestRoutine);
}

void MoPubAdManager::Initialize(engine::Component& host, const std::string&, bool) {
    container = engine::Ref<engine::Component>(host);
}

int MoPubAdManager::Draw() {
    return _draw ? _draw() : engine::Random::Range(0, 100);
}

void MoPubAdManager::Restart() {
    RestartInterstitial();
    RestartRewardedVideo();
    RestartBanner();
}

void MoPubAdManager::RestartKind(Records& records) {
    for (auto& [unit, record] : records) {
        // Stopped before the reset, so that a routine still waiting out its gap cannot later write
        // a draw into the fresh record.
        engine::StopTask(record.requestRoutine);
        record.Reset();
    }
}

void MoPubAdManager::AddUnits(Records& records, const UnitIds& units) {
    // A unit that is already known keeps its status and its running routine, so repeated setup or
    // duplicate ids change nothing.
    for (const std::string& unit : units)
        if (!records.contains(unit)) records.emplace(unit, AdRequestData(AdRequestStatus::NONE, {}));
}

void MoPubAdManager::SetIntervals(std::vector<int>& table, const std::vector<int>& intervals,
                                  const char* kind) {
    // The request routine computes table().size() - 1, which would wrap around for an empty table,
    // so a table always keeps at least one entry. The entry 0 means no gap between attempts.
    if (intervals.empty()) {
        engine::log::Warn("MoPubAdManager (offline): an empty {} request gap table reads as {{0}}", kind);
        table = {0};
        return;
    }
    table = intervals;
}

// Banners.

void MoPubAdManager::RestartBanner() {
    for (auto& [unit, record] : bannerAdUnitRequestMapping) {
        engine::StopTask(record.requestRoutine);
        // DestroyBanner changes the entries but erases none, which keeps this loop over the map
        // valid.
        DestroyBanner(unit);
    }
}

void MoPubAdManager::SetupBanner(const UnitIds& bannerAdUnits) {
    for (const std::string& unit : bannerAdUnits) {
        if (bannerAdUnitRequestMapping.contains(unit)) continue;
        bannerAdUnitRequestMapping.emplace(unit, AdRequestData(AdRequestStatus::NONE, {}));
        // The flag starts as true, yet IsBannerShown stays false until a request fills the unit,
        // because it checks readiness first.
        bannerAdUnitShownMapping[unit] = true;
    }
}

void MoPubAdManager::RequestBanner(const std::string& adUnitId, AdPosition, MaxAdSize) {
    if (!isEnabled) return;
    const auto it = bannerAdUnitRequestMapping.find(adUnitId);
    if (it == bannerAdUnitRequestMapping.end()) return;
    const int d = Draw();
    if (d < 85) {
        // Set before the event, so a listener that asks IsBannerReady gets true; ShowBanner also
        // depends on it.
        it->second.requestStatus = AdRequestStatus::FILLED;
        _bannerLoaded.Raise(adUnitId, 50.0f);
        ShowBanner(adUnitId);
    } else {
        // For example, a draw of 84 fills, 85 to 94 give NO_FILL, and 95 or more gives ERROR.
        it->second.requestStatus = d < 95 ? AdRequestStatus::NO_FILL : AdRequestStatus::ERROR;
        HideBanner(adUnitId);
    }
    bannerAdUnitShownMapping[adUnitId] = true;
}

bool MoPubAdManager::IsBannerReady(const std::string& adUnitId) {
    return StatusIn(bannerAdUnitRequestMapping, adUnitId) == AdRequestStatus::FILLED;
}

bool MoPubAdManager::IsBannerShown(const std::string& adUnitId) {
    if (!IsBannerReady(adUnitId)) return false;
    const auto it = bannerAdUnitShownMapping.find(adUnitId);
    return it != bannerAdUnitShownMapping.end() && it->second;
}

void MoPubAdManager::ShowBanner(const std::string& adUnitId) {
    if (isEnabled && IsBannerReady(adUnitId)) bannerAdUnitShownMapping[adUnitId] = true;
}

void MoPubAdManager::HideBanner(const std::string& adUnitId) {
    // Unlike ShowBanner, this does not look at isEnabled, so a filled banner can still be hidden
    // while the wrapper is switched off.
    if (IsBannerReady(adUnitId)) bannerAdUnitShownMapping[adUnitId] = false;
}

void MoPubAdManager::DestroyBanner(const std::string& adUnitId) {
    const auto it = bannerAdUnitRequestMapping.find(adUnitId);
    if (it == bannerAdUnitRequestMapping.end()) return;
    // The record stays in the map, so the unit can be requested again without another setup.
    it->second.requestStatus = AdRequestStatus::NONE;
    if (const auto shown = bannerAdUnitShownMapping.find(adUnitId); shown != bannerAdUnitShownMapping.end())
        shown->second = true;
}

void MoPubAdManager::DisableBanner() {
    RestartBanner();
    // With the records gone, banner requests do nothing until the units are set up again.
    bannerAdUnitRequestMapping.clear();
    bannerAdUnitShownMapping.clear();
}

// Interstitials and rewarded videos.

void MoPubAdManager::SetupInterstitial(const UnitIds& interstitialAdUnits) {
    AddUnits(interstitialAdUnitRequestMapping, interstitialAdUnits);
}

void MoPubAdManager::SetupRewardedVideo(const UnitIds& rewardedAdUnits) {
    AddUnits(rewardedAdUnitRequestMapping, rewardedAdUnits);
}

void MoPubAdManager::SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) {
    SetIntervals(interstitialRequestIntervals, requestWaitIntervals, "interstitial");
}

void MoPubAdManager::SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) {
    SetIntervals(rewardedRequestIntervals, requestWaitIntervals, "rewarded");
}

bool MoPubAdManager::IsFilled(Kind kind, const std::string& adUnitId) {
    // While isEnabled is false no unit reads as ready, whatever status its record holds.
    return isEnabled && StatusIn(RecordsOf(kind), adUnitId) == AdRequestStatus::FILLED;
}

bool MoPubAdManager::IsInterstitialReady(const std::string& adUnitId) {
    return IsFilled(Kind::Interstitial, adUnitId);
}

bool MoPubAdManager::HasRewardedVideo(const std::string& adUnitId) {
    return IsFilled(Kind::Rewarded, adUnitId);
}

void MoPubAdManager::StartRequest(Kind kind, const std::string& adUnitId) {
    if (!container) {
        engine::log::Warn(
            "MoPubAdManager (offline): a request before Initialize gave a task host is ignored");
        return;
    }
    // The routine may end inside StartTask (a unit already filled); its handle then reads as not
    // running, so storing it afterwards is harmless.
    engine::TaskHandle handle = engine::StartTask(*container, RequestRoutine(kind, adUnitId, 0));
    // Looked up only after the start, since the routine's first part may already have run and the
    // unit may have no record.
    if (auto it = RecordsOf(kind).find(adUnitId); it != RecordsOf(kind).end())
        it->second.requestRoutine = handle;
}

void MoPubAdManager::RequestInterstitialAd(const std::string& adUnitId) {
    if (!isEnabled) return;
    const auto it = interstitialAdUnitRequestMapping.find(adUnitId);
    // Allows one running routine per unit. A filled unit passes this test, but its new routine
    // ends at the status check.
    if (it == interstitialAdUnitRequestMapping.end() || it->second.requestRoutine.IsRunning()) return;
    StartRequest(Kind::Interstitial, adUnitId);
}

void MoPubAdManager::RequestRewardedVideo(const std::string& adUnitId) {
    if (!isEnabled) return;
    const auto it = rewardedAdUnitRequestMapping.find(adUnitId);
    if (it == rewardedAdUnitRequestMapping.end() || it->second.requestRoutine.IsRunning()) return;
    StartRequest(Kind::Rewarded, adUnitId);
}

void MoPubAdManager::ShowInterstitialAd(const std::string& adUnitId) {
    if (!IsInterstitialReady(adUnitId)) return;
    _interstitialShow.Raise(adUnitId, AdResult::CLOSE);
    // The iterator must be fetched after the event, because a handler may have cleared the map.
    const auto it = interstitialAdUnitRequestMapping.find(adUnitId);
    if (it == interstitialAdUnitRequestMapping.end()) return;  // a handler disabled the kind
    engine::StopTask(it->second.requestRoutine);
    // The routine goes ahead only from NONE, so the used ad must be cleared before StartRequest
    // can load the next one.
    it->second.requestStatus = AdRequestStatus::NONE;
    StartRequest(Kind::Interstitial, adUnitId);
}

void MoPubAdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    if (!HasRewardedVideo(adUnitId)) return;
    const int d = Draw();
    // A draw of 84 gives REWARD, 85 gives CLOSE and 95 gives ERROR. The ad is used up in all three
    // cases.
    const AdResult result = d < 85 ? AdResult::REWARD : d < 95 ? AdResult::CLOSE : AdResult::ERROR;
    _rewardedShow.Raise(adUnitId, from, result);
    const auto it = rewardedAdUnitRequestMapping.find(adUnitId);
    if (it == rewardedAdUnitRequestMapping.end()) return;
    engine::StopTask(it->second.requestRoutine);
    // No new request starts here, unlike for interstitials; the caller has to ask for the next
    // video.
    it->second.requestStatus = AdRequestStatus::NONE;
}

void MoPubAdManager::DestroyInterstitialAd(const std::string& adUnitId) {
    const auto it = interstitialAdUnitRequestMapping.find(adUnitId);
    if (it == interstitialAdUnitRequestMapping.end()) return;
    // Without the stop, a waiting routine could fill the unit again after it was destroyed.
    engine::StopTask(it->second.requestRoutine);
    it->second.requestStatus = AdRequestStatus::NONE;
}

void MoPubAdManager::DisableInterstitialAd() {
    RestartInterstitial();
    interstitialAdUnitRequestMapping.clear();
}

// The unit id is taken by value because the coroutine outlives the call that started it, and the
// lambdas below refer to that copy.
engine::Task MoPubAdManager::RequestRoutine(Kind kind, std::string adUnitId, std::size_t intervalIndex) {
    // The wrapper stops every routine when it is destroyed, so `this` outlives each resume. The
    // record is looked up again after every wait: the maps may have changed meanwhile.
    auto record = [this, kind, &adUnitId]() -> AdRequestData* {
        const auto it = RecordsOf(kind).find(adUnitId);
        return it == RecordsOf(kind).end() ? nullptr : &it->second;
    };
    // Read afresh at each use, since the table can be replaced during a wait. The index is clamped
    // every time in case the new table is shorter.
    auto table = [this, kind]() -> const std::vector<int>& {
        return kind == Kind::Interstitial ? interstitialRequestIntervals : rewardedRequestIntervals;
    };
    if (!record()) co_return;
    if (record()->requestStatus != AdRequestStatus::NONE) {
        record()->requestRoutine = {};
        co_return;
    }
    record()->requestStatus = AdRequestStatus::REQUESTING;
    intervalIndex = std::min(intervalIndex, table().size() - 1);
    while (true) {
        while (!engine::Network::IsReachable()) co_await engine::WaitForSecondsRealtime(1.0f);
        // With gaps {2, 5, 10}, the attempts come after 2, 5 and 10 seconds, then every 10
        // seconds, as the index stays on the last entry. Time spent waiting for the network comes
        // on top.
        co_await engine::WaitForSecondsRealtime(
            static_cast<float>(table()[std::min(intervalIndex, table().size() - 1)]));
        AdRequestData* current = record();
        if (!current) co_return;
        intervalIndex = std::min(intervalIndex + 1, table().size() - 1);
        const int d = Draw();
        // NO_FILL and ERROR do not end the loop: the record shows the last failure while the
        // routine waits for its next attempt.
        current->requestStatus = d < 85   ? AdRequestStatus::FILLED
                                 : d < 95 ? AdRequestStatus::NO_FILL
                                          : AdRequestStatus::ERROR;
        if (current->requestStatus == AdRequestStatus::FILLED) {
            current->requestRoutine = {};
            co_return;
        }
    }
}

// Reports the raw status even while the wrapper is switched off, unlike IsInterstitialReady;
// nullopt means the unit has no record.
std::optional<AdRequestStatus> MoPubAdManager::InterstitialStatus(const std::string& adUnitId) const {
    return StatusIn(interstitialAdUnitRequestMapping, adUnitId);
}

std::optional<AdRequestStatus> MoPubAdManager::RewardedStatus(const std::string& adUnitId) const {
    return StatusIn(rewardedAdUnitRequestMapping, adUnitId);
}

std::optional<AdRequestStatus> MoPubAdManager::BannerStatus(const std::string& adUnitId) const {
    return StatusIn(bannerAdUnitRequestMapping, adUnitId);
}

}  // namespace Vantora::Qarvel::Development
