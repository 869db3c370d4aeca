#pragma once
// The ad-mediation SDK as the mediation wrapper (MoPubAdManager.h) uses it: the operations it
// calls and the events it listens to, nothing more. On this machine the SDK is the local stand-in
// services/ads/sdk/LocalAdMediationSdk.h; tests script a fake of the same interface.
//
// Contract the wrapper relies on:
// - Events come on the main thread, from inside the call that caused them or later; the wrapper
//   copes with both.
// - A load ends with exactly one of loaded or failed for the unit (or nothing at all if the SDK
//   is stuck; the wrapper then waits). A failure's text, in lower case, contains "no ads for ad
//   unit" or "no ads found" when no ad was available.
// - HasRewardedVideo may throw; the wrapper treats a throw as "no video".
// - A rewarded show ends with closed; before it, reward granted when it was watched to the end
//   and failed-to-play when it could not play.
// - Consent() is the consent part of the same SDK, the interface services/consent drives.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "services/ads/records/AdPosition.h"
#include "services/ads/records/Reward.h"
#include "services/consent/sdk/IConsentSdk.h"

namespace Vantora::Qarvel::Production {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

// One mediated network handed to the SDK's start: either one of the SDK's built-in entries
// (`builtIn`, named by `name`, with mediation settings) or an adapter entry (`name` is the
// adapter configuration class, with network settings).
struct MediatedNetwork {
    using Settings = std::vector<std::pair<std::string, std::string>>;

    std::string name;
    bool builtIn = false;
    Settings mediationSettings;
    Settings networkSettings;
};

struct SdkConfiguration {
    std::string adUnitId;
    bool sdkLoggingEnabled = false;
    bool allowLegitimateInterest = false;
    std::vector<MediatedNetwork> mediatedNetworks;
};

// What the SDK reports of one impression.
struct ImpressionData {
    std::string adGroupId;
    std::string adGroupName;
    std::optional<double> publisherRevenue;
    std::string precision;
    std::string networkName;
};

// The SDK's event hub. The wrapper subscribes once; implementations raise.
struct AdMediationSdkEvents {
    engine::Event<std::string> SdkInitialized;         // unit
    engine::Event<std::string, float> AdLoaded;        // banner unit, height
    engine::Event<std::string, std::string> AdFailed;  // banner unit, error
    engine::Event<std::string> AdClicked;
    engine::Event<std::string> AdExpanded;
    engine::Event<std::string> AdCollapsed;
    engine::Event<std::string> InterstitialLoaded;
    engine::Event<std::string, std::string> InterstitialFailed;  // unit, error
    engine::Event<std::string> InterstitialShown;
    engine::Event<std::string> InterstitialClicked;
    engine::Event<std::string> InterstitialDismissed;
    engine::Event<std::string> InterstitialExpired;
    engine::Event<std::string> RewardedVideoLoaded;
    engine::Event<std::string, std::string> RewardedVideoFailed;  // unit, error
    engine::Event<std::string> RewardedVideoExpired;
    engine::Event<std::string> RewardedVideoShown;
    engine::Event<std::string> RewardedVideoClicked;
    engine::Event<std::string, std::string> RewardedVideoFailedToPlay;           // unit, error
    engine::Event<std::string, std::string, float> RewardedVideoReceivedReward;  // unit, label, amount
    engine::Event<std::string> RewardedVideoClosed;
    engine::Event<std::string> RewardedVideoLeavingApplication;
    engine::Event<std::string, ImpressionData> ImpressionTracked;
    engine::Event<std::string, float> AdapterResponseTime;  // unit, seconds
};

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual AdMediationSdkEvents& Events() = 0;
    virtual std::shared_ptr<IConsentSdk> Consent() = 0;

    virtual void InitializeSdk(const SdkConfiguration& configuration) = 0;
    virtual bool IsSdkInitialized() = 0;
    virtual void LoadPlugins(AdFormat format, const std::vector<std::string>& adUnitIds) = 0;
    // The second ad network, started in demand-only mode for interstitials and rewarded videos.
    virtual void StartDemandOnlyNetwork(const std::string& appKey) = 0;
    virtual void EnableLocationSupport(bool shouldUseLocation) = 0;
    virtual void ReportApplicationOpen(const std::string& iTunesAppId) = 0;
    virtual std::string SdkName() = 0;

    virtual void RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords,
                                       const std::string& userDataKeywords) = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;

    // latitude / longitude 99999 mean "no location".
    virtual void RequestRewardedVideo(const std::string& adUnitId, const std::string& keywords,
                                      const std::string& userDataKeywords, double latitude, double longitude,
                                      const std::string& customerId) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
    virtual std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) = 0;
    virtual void SelectReward(const std::string& adUnitId, const std::string& label, int amount) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& customData) = 0;

    virtual void RequestBanner(const std::string& adUnitId, AdPosition position, int width, int height,
                               const std::string& keywords, const std::string& userDataKeywords) = 0;
    virtual void ShowBanner(const std::string& adUnitId, bool shouldShow) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void RefreshBanner(const std::string& adUnitId, const std::string& keywords,
                               const std::string& userDataKeywords) = 0;
};

}  // namespace Vantora::Qarvel::Production
