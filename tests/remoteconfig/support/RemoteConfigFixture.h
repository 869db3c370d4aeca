/*
 * Building a ServicesFixture brings up the whole services stack for one test: store, analytics,
 * attribution, services root, and last the fake ad layer behind QV_AdUtility. Code under test that
 * reaches ads through that facade ends in FakeAdManager, which logs the operation name and keeps
 * the arguments beside it. A test then reads those records through the fixture's own pointer.
 */
#pragma once
// What the remote-configuration tests share: a world with the player's store, the services root
// with recording analytics and attribution, and a fake ad layer that records the calls made on
// it (and the ad-unit configuration at the moment of each restart).

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "services/ads/IAdManager.h"
#include "services/ads/QV_AdUtility.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/attribution/offline/AppTrackingManager.h"
#include "services/root/Qarvel.h"
#include "tests/support/TestWorld.h"

namespace rc_test {

// Load and show requests leave no trace here and both readiness queries answer false, so a test
// can assert only on the parameter, status and restart calls.
class FakeAdManager final : public Vantora::Qarvel::IAdManager {
public:
    std::vector<std::string> calls;
    std::vector<int> interstitialGaps;
    std::vector<int> rewardedGaps;
    // Empty until the first SetMopubStatus, which lets a test tell "never set" from "set to
    // false".
    std::optional<bool> mopubEnabled;
    std::vector<Vantora::Qarvel::MoPubAdManagerConfig> configAtRestart;

    void SetInterstitialParameters(const std::vector<int>& gaps) override {
        calls.push_back("SetInterstitialParameters");
        interstitialGaps = gaps;
    }
    void SetRewardedVideoParameters(const std::vector<int>& gaps) override {
        calls.push_back("SetRewardedVideoParameters");
        rewardedGaps = gaps;
    }
    void SetMopubStatus(bool enabled) override {
        calls.push_back("SetMopubStatus");
        mopubEnabled = enabled;
    }
    void Restart() override {
        calls.push_back("Restart");
        // The copy is taken inside the call, so a configuration stored after the restart cannot
        // change the entry. This is what shows whether new ad units were in place before the
        // restart.
        configAtRestart.push_back(Vantora::Qarvel::Qarvel::MoPubAdManagerConfig.Get());
    }
    // Counts the snapshots, one per Restart, so the answer stays right when a test clears `calls`.
    int Restarts() const { return static_cast<int>(configAtRestart.size()); }
    void RequestInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    void RequestRewardedVideo(const std::string&) override {}
    void ShowRewardedVideo(const std::string&, const std::string&) override {}
    bool HasRewardedVideo(const std::string&) override { return false; }
};

struct ServicesFixture {
    // Declared first, so it is built before the services below and destroyed after them.
    engine::test::TestWorld world;
    std::shared_ptr<Vantora::Qarvel::Development::AnalyticManager> analytics;
    std::shared_ptr<Vantora::Qarvel::Development::AppTrackingManager> attribution;
    std::shared_ptr<FakeAdManager> ads;

    ServicesFixture() {
        engine::PlayerPrefs::Open(world.DataDir());
        analytics = std::make_shared<Vantora::Qarvel::Development::AnalyticManager>();
        analytics->Initialize();
        Vantora::Qarvel::Qarvel::InstallAnalyticManager(analytics);
        attribution = std::make_shared<Vantora::Qarvel::Development::AppTrackingManager>();
        Vantora::Qarvel::Qarvel::InstallAppTrackingManager(attribution);
        // Both managers are installed by now, so the root is created with the recording ones
        // already in place.
        Vantora::Qarvel::Qarvel::CreateServicesRoot({.useOfflineServices = true});
        ads = std::make_shared<FakeAdManager>();
        Vantora::Qarvel::QV_AdUtility::SetAdManager(ads);
    }
};

}  // namespace rc_test
