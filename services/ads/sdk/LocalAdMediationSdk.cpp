/*
 * Plays the part of an ad SDK with timers and on-screen objects. Start-up, loads and the failed
 * rewarded show go through After, which runs an action on a host object once a real-time delay has
 * passed. A load that succeeds records its unit in a set or creates its banner bar, then raises
 * events; a show takes the unit out of the set and puts up the one placeholder. When the
 * placeholder finishes, OnPlaceholderFinished clears it and raises the closing events. The delayed
 * actions hold a plain pointer to this object, so they must not outlive it.
 */
#include "services/ads/sdk/LocalAdMediationSdk.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tasks/Tasks.h"
#include "services/consent/sdk/LocalConsentSdk.h"

namespace Vantora::Qarvel::Production {

LocalAdMediationSdk::LocalAdMediationSdk(LocalAdSdkOptions options) : _options(options) {}

LocalAdMediationSdk::~LocalAdMediationSdk() {
    // The subscription goes first, so nothing calls back into this object during teardown; the
    // tasks are stopped next because their actions capture this.
    _placeholderFinished.Reset();
    if (_host) {
        engine::StopAllTasks(*_host);
        engine::Object::Destroy(_host->gameObject());
    }
    if (_placeholder) engine::Object::Destroy(_placeholder->gameObject());
    for (auto& [unit, banner] : _banners)
        if (banner) engine::Object::Destroy(banner->gameObject());
}

std::shared_ptr<IConsentSdk> LocalAdMediationSdk::Consent() {
    // Made on first use and then shared: later calls return the same object.
    if (!_consent) _consent = std::make_shared<LocalConsentSdk>();
    return _consent;
}

// Creates the host on first need, or again if the old one is gone. Returns null when no world is
// running, which After must handle.
CoroutineRunner* LocalAdMediationSdk::Host() {
    if (!_host) {
        if (!engine::World::TryCurrent()) return nullptr;
        engine::GameObject& go = engine::GameObject::Create(Name);
        engine::World::Current().DontDestroyOnLoad(go);
        _host = engine::Ref<CoroutineRunner>(go.AddComponent<CoroutineRunner>());
    }
    return _host.Get();
}

void LocalAdMediationSdk::After(float seconds, std::function<void()> action) {
    CoroutineRunner* host = Host();
    if (!host) {
        engine::log::Warn("LocalAdMediationSdk: no running world; the call is dropped");
        return;
    }
    engine::StartTask(*host, AfterRoutine(seconds, std::move(action)));
}

// Both parameters are taken by value because the coroutine outlives the call; references would
// dangle once it is suspended.
engine::Task LocalAdMediationSdk::AfterRoutine(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(seconds);
    action();
}

void LocalAdMediationSdk::InitializeSdk(const SdkConfiguration& configuration) {
    // Covers both a start under way and a finished one, so SdkInitialized is not raised twice and
    // the first configuration stays.
    if (_initializing || _initialized) return;
    _initializing = true;
    _configuration = configuration;
    After(_options.initDelaySeconds, [this, unit = configuration.adUnitId] {
        _initializing = false;
        // Set before the event, so a listener that asks IsSdkInitialized already gets true.
        _initialized = true;
        _events.SdkInitialized.Raise(unit);
    });
}

void LocalAdMediationSdk::StartDemandOnlyNetwork(const std::string& appKey) {
    // Logs only the length of the key, so the key itself stays out of the log.
    engine::log::Info(
        "LocalAdMediationSdk: second ad network started in demand-only mode ({} characters of key)",
        appKey.size());
}

// Each format has its own failure event; a banner reports through AdFailed.
void LocalAdMediationSdk::Fail(Format format, const std::string& adUnitId, const std::string& error) {
    if (format == Format::Interstitial) _events.InterstitialFailed.Raise(adUnitId, error);
    if (format == Format::Rewarded) _events.RewardedVideoFailed.Raise(adUnitId, error);
    if (format == Format::Banner) _events.AdFailed.Raise(adUnitId, error);
}

void LocalAdMediationSdk::Impression(Format format, const std::string& adUnitId) {
    ImpressionData data;
    data.adGroupId = "local-" + adUnitId;
    data.adGroupName = "Local " + adUnitId;
    // AdRequestFillData reads "exact" as precision 1, so the raw revenue counts as it is: the
    // default 0.0025 of an interstitial becomes 250 units there, the 0.012 of a rewarded video
    // 1200.
    data.precision = "exact";
    data.networkName = "LocalAds";
    data.publisherRevenue = format == Format::Interstitial ? _options.interstitialRevenue
                            : format == Format::Rewarded   ? _options.rewardedRevenue
                                                           : _options.bannerRevenue;
    _events.ImpressionTracked.Raise(adUnitId, data);
}

void LocalAdMediationSdk::Load(Format format, const std::string& adUnitId, std::function<void()> onLoaded) {
    After(_options.fillDelaySeconds, [this, format, adUnitId, onLoaded = std::move(onLoaded)] {
        // The conditions are read when the delay has passed, not at the request. With the default
        // options a load requested right after InitializeSdk is checked at 1.5 s, when the start
        // has been finished since 0.5 s, so it goes through.
        if (!_initialized) return Fail(format, adUnitId, "sdk not initialized");
        if (!engine::Network::IsReachable()) return Fail(format, adUnitId, "network unreachable");
        if (_options.noFill) return Fail(format, adUnitId, "No ads found for this ad unit");
        // Records the ad and raises its loaded event before the response time and the impression,
        // so listeners get the details of an ad they already know.
        onLoaded();
        _events.AdapterResponseTime.Raise(adUnitId, _options.fillDelaySeconds);
        Impression(format, adUnitId);
    });
}

void LocalAdMediationSdk::RequestInterstitialAd(const std::string& adUnitId, const std::string&,
                                                const std::string&) {
    Load(Format::Interstitial, adUnitId, [this, adUnitId] {
        // A set holds a unit once, so two loads of the same unit before a show still allow one
        // show.
        _loadedInterstitials.insert(adUnitId);
        _events.InterstitialLoaded.Raise(adUnitId);
    });
}

void LocalAdMediationSdk::RequestRewardedVideo(const std::string& adUnitId, const std::string&,
                                               const std::string&, double, double, const std::string&) {
    Load(Format::Rewarded, adUnitId, [this, adUnitId] {
        _loadedRewarded.insert(adUnitId);
        _events.RewardedVideoLoaded.Raise(adUnitId);
    });
}

std::vector<Reward> LocalAdMediationSdk::GetAvailableRewards(const std::string&) {
    return {Reward{"coins", 1}};
}

void LocalAdMediationSdk::ShowPlaceholder(bool rewarded, const std::string& adUnitId) {
    AdPlaceholder& placeholder = AdPlaceholder::Create(rewarded, _options.showSeconds);
    _placeholder = engine::Ref<AdPlaceholder>(placeholder);
    // The subscription is kept as a member so that it can be dropped before the placeholder is
    // destroyed. Callers check _placeholder first, as there is room for one full-screen ad.
    _placeholderFinished = placeholder.Finished.Subscribe(
        [this, rewarded, adUnitId](bool watched) { OnPlaceholderFinished(rewarded, adUnitId, watched); });
}

void LocalAdMediationSdk::ShowInterstitialAd(const std::string& adUnitId) {
    // The order matters: while another ad is on the screen, erase is not reached and the loaded
    // unit stays available for a later show.
    if (_placeholder || !_loadedInterstitials.erase(adUnitId)) {
        engine::log::Warn("LocalAdMediationSdk: no interstitial to show on {}", adUnitId);
        return;
    }
    ShowPlaceholder(false, adUnitId);
    _events.InterstitialShown.Raise(adUnitId);
}

void LocalAdMediationSdk::ShowRewardedVideo(const std::string& adUnitId, const std::string&) {
    if (_placeholder || !_loadedRewarded.erase(adUnitId)) {
        // Delayed even with zero seconds, so the caller's show call returns before it hears of the
        // failure.
        After(0, [this, adUnitId] {
            _events.RewardedVideoFailedToPlay.Raise(adUnitId, "no rewarded video loaded");
            _events.RewardedVideoClosed.Raise(adUnitId);
        });
        return;
    }
    ShowPlaceholder(true, adUnitId);
    _events.RewardedVideoShown.Raise(adUnitId);
}

// The unit id is a copy, so it stays valid when the subscription, whose callback holds the
// captured id, is reset below.
void LocalAdMediationSdk::OnPlaceholderFinished(bool rewarded, std::string adUnitId, bool watched) {
    // Called from the placeholder's own event: it is taken away first, then the SDK reports.
    _placeholderFinished.Reset();
    if (_placeholder) engine::Object::Destroy(_placeholder->gameObject());
    // Emptied before the events, so a listener can show the next loaded ad straight from the
    // dismissed or closed event.
    _placeholder.Reset();
    if (!rewarded) {
        _events.InterstitialDismissed.Raise(adUnitId);
        return;
    }
    // The reward comes before the close, so a listener to the close event already knows whether it
    // was earned.
    if (watched) _events.RewardedVideoReceivedReward.Raise(adUnitId, "coins", 1.0f);
    _events.RewardedVideoClosed.Raise(adUnitId);
}

void LocalAdMediationSdk::RequestBanner(const std::string& adUnitId, AdPosition position, int width,
                                        int height, const std::string&, const std::string&) {
    Load(Format::Banner, adUnitId, [this, adUnitId, position, width, height] {
        engine::Ref<AdBannerBar>& bar = _banners[adUnitId];
        // An existing bar is reused with its first position and size; a new request for the same
        // unit only shows it again.
        if (!bar) bar = engine::Ref<AdBannerBar>(AdBannerBar::Create(position, width, height));
        bar->SetShown(true);
        _events.AdLoaded.Raise(adUnitId, static_cast<float>(height));
    });
}

engine::Ref<AdBannerBar> LocalAdMediationSdk::Banner(const std::string& adUnitId) const {
    const auto it = _banners.find(adUnitId);
    return it == _banners.end() ? engine::Ref<AdBannerBar>() : it->second;
}

void LocalAdMediationSdk::ShowBanner(const std::string& adUnitId, bool shouldShow) {
    // A unit without a bar is ignored.
    if (engine::Ref<AdBannerBar> bar = Banner(adUnitId)) bar->SetShown(shouldShow);
}

void LocalAdMediationSdk::DestroyBanner(const std::string& adUnitId) {
    const auto it = _banners.find(adUnitId);
    if (it == _banners.end()) return;
    if (it->second) engine::Object::Destroy(it->second->gameObject());
    _banners.erase(it);
}

}  // namespace Vantora::Qarvel::Production
