#pragma once
// The world of the mediation wrapper's tests: a virtual clock, stored values, recording analytics
// and attribution in the services registry, a task host, and the wrapper over a fake SDK, switched
// on, with one unit of each kind set up ("int", "rv", "ban").

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/ads/mediation/MoPubAdManager.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/attribution/offline/AppTrackingManager.h"
#include "services/root/CoroutineRunner.h"
#include "services/root/Qarvel.h"
#include "tests/services/ads/mediation/FakeAdMediationSdk.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::Production::test {

inline std::string Name(AdResult result) {
    return std::string(ToString(result));
}

class MediationFixture : public ::testing::Test {
protected:
    static constexpr double Dt = 0.25;

    MediationFixture() {
        engine::PlayerPrefs::Open(world.DataDir());
        analytics->Initialize();
        Qarvel::InstallAnalyticManager(analytics);
        Qarvel::InstallAppTrackingManager(tracking);
        AppTrackingManagerConfig ids;
        ids.interstitialEventId = "int_shown";
        ids.rewardedEventId = "rv_shown";
        tracking->Initialize(ids);
        mopub.isEnabled = true;
        mopub.Initialize(host, "int", true);
        mopub.SetupInterstitial({"int"});
        mopub.SetupRewardedVideo({"rv"});
        mopub.SetupBanner({"ban"});
        rewardedResults = mopub.OnRewardedVideoShowEvent().Subscribe(
            [this](std::string unit, std::string from, AdResult r) {
                results.push_back(unit + " " + from + " " + Name(r));
            });
        interstitialResults = mopub.OnInterstitialShowEvent().Subscribe(
            [this](std::string unit, AdResult r) { results.push_back(unit + " " + Name(r)); });
    }

    void Step(double seconds) { world.StepSeconds(seconds, Dt); }
    AdRequestStatus InterstitialStatus(const std::string& unit = "int") const {
        return mopub.InterstitialRequest(unit)->requestStatus;
    }
    AdRequestStatus RewardedStatus(const std::string& unit = "rv") const {
        return mopub.RewardedRequest(unit)->requestStatus;
    }
    // Names of the analytics events sent, in order, that contain `part`.
    std::vector<std::string> SentNamed(const std::string& part) const {
        std::vector<std::string> names;
        for (const auto& event : analytics->SentEvents())
            if (event.name.find(part) != std::string::npos) names.push_back(event.name);
        return names;
    }
    // Loads "rv" (or `unit`) at the SDK so that it is ready to show.
    void LoadRewarded(const std::string& unit = "rv") {
        mopub.RequestRewardedVideo(unit);
        sdk->rewardedReady.insert(unit);
        sdk->events.RewardedVideoLoaded.Raise(unit);
        world.Step();  // the routine ends with the fill
    }

    engine::test::TestWorld world;
    std::shared_ptr<Development::AnalyticManager> analytics =
        std::make_shared<Development::AnalyticManager>();
    std::shared_ptr<Development::AppTrackingManager> tracking =
        std::make_shared<Development::AppTrackingManager>();
    CoroutineRunner& host =
        engine::GameObject::Create("MoPubAdManagerCoroutineRunner").AddComponent<CoroutineRunner>();
    std::shared_ptr<FakeAdMediationSdk> sdk = std::make_shared<FakeAdMediationSdk>();
    MoPubAdManager mopub{sdk};
    std::vector<std::string> results;
    engine::Subscription rewardedResults, interstitialResults;
};

}  // namespace Vantora::Qarvel::Production::test
