#pragma once
// The ad-mediation SDK on this machine: no network, no real ads, but the timing and the events of
// one, and a placeholder on the screen wherever an ad would be.
//
// - Start: InitializeSdk reports SdkInitialized(unit) after initDelaySeconds; a second start is
//   ignored. Loads before the start has finished fail with "sdk not initialized".
// - Loads fill after fillDelaySeconds of real (unscaled) time: loaded, then the network response
//   time (the delay), then the impression (exact precision, the format's simulated revenue,
//   network "LocalAds", ad group "local-<unit>"). With the network unreachable the load fails
//   with "network unreachable" after the same delay; noFill makes every load fail with "No ads
//   found for this ad unit" (a tool and test switch).
// - Interstitial and rewarded shows put an AdPlaceholder (AdPlaceholder.h) over the game for
//   showSeconds: shown at once; at the end, or at a tap on Close, the placeholder goes and the
//   interstitial is dismissed; a rewarded video grants its reward ("coins", 1) only when watched to
//   the end, then closes. A rewarded show without a loaded video fails to play and closes on the
//   next frame; an interstitial show without one is logged and ignored. Each load is shown once.
// - Banners: RequestBanner loads one after the fill delay, shows it as an AdBannerBar at its
//   position and reports AdLoaded(unit, height) and its impression; ShowBanner shows or hides the
//   bar, DestroyBanner removes it.
// - Consent(): the SDK's consent part, LocalConsentSdk (services/consent/sdk/).
// Every event is raised from a task on the SDK's own host object ("LocalAdMediationSdk", kept
// across scene loads), never inside a call. Destroying the SDK stops its tasks and removes its
// objects. Main thread only.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "services/ads/mediation/IAdMediationSdk.h"
#include "services/ads/sdk/AdBannerBar.h"
#include "services/ads/sdk/AdPlaceholder.h"
#include "services/root/CoroutineRunner.h"

namespace Vantora::Qarvel::Production {

struct LocalAdSdkOptions {
    float initDelaySeconds = 0.5f;
    float fillDelaySeconds = 1.5f;
    float showSeconds = 5.0f;
    double interstitialRevenue = 0.0025;
    double rewardedRevenue = 0.012;
    double bannerRevenue = 0.0004;
    bool noFill = false;
};

class LocalAdMediationSdk final : public IAdMediationSdk {
public:
    static constexpr const char* Name = "LocalAdMediationSdk";

    explicit LocalAdMediationSdk(LocalAdSdkOptions options = {});
    LocalAdMediationSdk(const LocalAdMediationSdk&) = delete;
    LocalAdMediationSdk& operator=(const LocalAdMediationSdk&) = delete;
    ~LocalAdMediationSdk() override;

    AdMediationSdkEvents& Events() override { return _events; }
    std::shared_ptr<IConsentSdk> Consent() override;

    void InitializeSdk(const SdkConfiguration& configuration) override;
    bool IsSdkInitialized() override { return _initialized; }
    void LoadPlugins(AdFormat, const std::vector<std::string>&) override {}
    void StartDemandOnlyNetwork(const std::string& appKey) override;
    void EnableLocationSupport(bool) override {}
    void ReportApplicationOpen(const std::string&) override {}
    std::string SdkName() override { return Name; }

    void RequestInterstitialAd(const std::string& adUnitId, const std::string&, const std::string&) override;
    void ShowInterstitialAd(const std::string& adUnitId) override;

    void RequestRewardedVideo(const std::string& adUnitId, const std::string&, const std::string&, double,
                              double, const std::string&) override;
    bool HasRewardedVideo(const std::string& adUnitId) override { return _loadedRewarded.contains(adUnitId); }
    std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) override;
    void SelectReward(const std::string&, const std::string&, int) override {}
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& customData) override;

    void RequestBanner(const std::string& adUnitId, AdPosition position, int width, int height,
                       const std::string&, const std::string&) override;
    void ShowBanner(const std::string& adUnitId, bool shouldShow) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void RefreshBanner(const std::string&, const std::string&, const std::string&) override {}

    LocalAdSdkOptions& Options() { return _options; }
    // The full-screen ad on the screen, if any; the banner bar of a unit, if any (tools and tests).
    engine::Ref<AdPlaceholder> Placeholder() const { return _placeholder; }
    engine::Ref<AdBannerBar> Banner(const std::string& adUnitId) const;
    // The configuration of the last start (empty before).
    const SdkConfiguration& LastConfiguration() const { return _configuration; }

private:
    enum class Format { Interstitial, Rewarded, Banner };

    CoroutineRunner* Host();
    void After(float seconds, std::function<void()> action);
    engine::Task AfterRoutine(float seconds, std::function<void()> action);
    void Load(Format format, const std::string& adUnitId, std::function<void()> onLoaded);
    void Fail(Format format, const std::string& adUnitId, const std::string& error);
    void Impression(Format format, const std::string& adUnitId);
    void ShowPlaceholder(bool rewarded, const std::string& adUnitId);
    void OnPlaceholderFinished(bool rewarded, std::string adUnitId, bool watched);

    LocalAdSdkOptions _options;
    AdMediationSdkEvents _events;
    std::shared_ptr<IConsentSdk> _consent;
    SdkConfiguration _configuration;
    bool _initializing = false;
    bool _initialized = false;
    engine::Ref<CoroutineRunner> _host;
    std::set<std::string, std::less<>> _loadedInterstitials;
    std::set<std::string, std::less<>> _loadedRewarded;
    std::map<std::string, engine::Ref<AdBannerBar>, std::less<>> _banners;
    engine::Ref<AdPlaceholder> _placeholder;
    engine::Subscription _placeholderFinished;
};

}  // namespace Vantora::Qarvel::Production
