#pragma once
// A scripted ad layer for the balloon tests, installed through QV_AdUtility's test seam: it says
// whether a rewarded video is loaded, records every placement shown, and lets the test report a
// result as the ad layer would (QV_AdUtility::HandleRewardedAdShow).

#include <memory>
#include <string>
#include <vector>

#include "services/ads/IAdManager.h"
#include "services/ads/QV_AdUtility.h"
#include "services/root/Qarvel.h"

namespace game::test {

class ScriptedAdLayer final : public Vantora::Qarvel::IAdManager {
public:
    static constexpr const char* kUnit = "rewarded-unit";

    // Installs a fresh layer (with a rewarded unit in the configuration) and returns it.
    static std::shared_ptr<ScriptedAdLayer> Install() {
        auto layer = std::make_shared<ScriptedAdLayer>();
        Vantora::Qarvel::Qarvel::MoPubAdManagerConfig.Mutable().RewardedAdUnits = {{"rewarded", kUnit}};
        Vantora::Qarvel::QV_AdUtility::SetAdManager(layer);
        return layer;
    }

    void RequestInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    void RequestRewardedVideo(const std::string&) override {}
    void ShowRewardedVideo(const std::string&, const std::string& from) override { shown.push_back(from); }
    bool HasRewardedVideo(const std::string&) override { return loaded; }

    static void Report(const std::string& from, Vantora::Qarvel::AdResult result) {
        Vantora::Qarvel::QV_AdUtility::HandleRewardedAdShow(kUnit, from, result);
    }

    bool loaded = true;
    std::vector<std::string> shown;
};

}  // namespace game::test
