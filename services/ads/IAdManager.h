#pragma once
// The ad layer as the game's ad facade (`QV_AdUtility`) reaches it: the operations the facade
// forwards to, each on one ad-unit id. The device implementation drives the ad-mediation SDK;
// an offline one simulates it; tests install scripted fakes (see `QV_AdUtility::SetAdManager`).
//
// Show results do not come back through this interface: the ad layer reports each rewarded
// result by calling `QV_AdUtility::HandleRewardedAdShow(unitId, from, result)` on the main
// thread, which raises the game's `OnRewardedAdWatched` and then asks for the next video.
//
// Main thread only. Implementations report problems to the log and never throw to the facade.

#include <string>

namespace Vantora::Qarvel {

class IAdManager {
public:
    virtual ~IAdManager() = default;

    // Interstitials.
    virtual void RequestInterstitialAd(const std::string& adUnitId) = 0;
    // Shows an interstitial on the unit when the ad layer's own rules allow one; otherwise
    // nothing is shown and no result follows.
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;

    // Rewarded videos.
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    // Shows a rewarded video on the unit if one is loaded, remembering `from` (the placement)
    // to report it with the result; when none is loaded nothing is shown and no result follows.
    virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
};

}  // namespace Vantora::Qarvel
