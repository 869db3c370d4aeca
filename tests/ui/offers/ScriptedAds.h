#pragma once
// A scripted ad layer for the screens' tests (offers, popups, balloons), installed through the ad
// facade's seam (QV_AdUtility::SetAdManager). It answers "loaded" from a script, records every
// show with its placement, and delivers a result only when the test says so (Deliver), as the ad
// layer does once the player has watched or closed the video.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/IAdManager.h"
#include "services/ads/QV_AdUtility.h"
#include "services/root/Qarvel.h"

namespace game::test {

class ScriptedAds final : public Vantora::Qarvel::IAdManager {
public:
    static constexpr const char* kUnit = "rewarded-unit";
    static constexpr const char* kInterstitialUnit = "interstitial-unit";

    // Installs a fresh layer with one rewarded unit in the active configuration.
    static std::shared_ptr<ScriptedAds> Install() {
        auto config = Vantora::Qarvel::Qarvel::MoPubAdManagerConfig.Get();
        if (config.RewardedAdUnits.empty()) config.RewardedAdUnits.push_back({"Rewarded", kUnit});
        if (config.InterstitialAdUnits.empty()) config.InterstitialAdUnits.push_back({"Interstitial", kInterstitialUnit});
        Vantora::Qarvel::Qarvel::MoPubAdManagerConfig.Set(config);
        auto ads = std::make_shared<ScriptedAds>();
        Vantora::Qarvel::QV_AdUtility::SetAdManager(ads);
        return ads;
    }

    // Whether a video is loaded; `answers` (front first) overrides it call by call.
    bool loaded = true;
    std::deque<bool> answers;
    std::vector<std::string> shows;  // the placement of every show handed over with a video loaded
    int interstitialRequests = 0;    // interstitials asked to show (none is ever ready)

    // The ad layer's report of the last show's result.
    void Deliver(Vantora::Qarvel::AdResult result, std::string from = {}) {
        if (from.empty() && !shows.empty()) from = shows.back();
        Vantora::Qarvel::QV_AdUtility::HandleRewardedAdShow(kUnit, from, result);
    }

    void RequestInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string&) override { ++interstitialRequests; }
    bool IsInterstitialReady(const std::string&) override { return false; }
    void RequestRewardedVideo(const std::string&) override {}
    void ShowRewardedVideo(const std::string&, const std::string& from) override {
        if (_lastAnswer) shows.push_back(from);
    }
    bool HasRewardedVideo(const std::string&) override {
        _lastAnswer = loaded;
        if (!answers.empty()) {
            _lastAnswer = answers.front();
            answers.pop_front();
        }
        return _lastAnswer;
    }

private:
    bool _lastAnswer = false;
};

}  // namespace game::test
