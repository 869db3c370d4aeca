/*
 * Drives the offline AdManager and checks the flags and events it answers with. The fixture swaps
 * the random source for a lambda that counts its calls and returns a number picked by the test, so
 * an outcome can be forced. Show results arrive through events, so tests subscribe first, then act
 * and compare the collected strings. The last test also works on a wrapper fetched through a
 * static call, which offline ad layers share.
 */
#include "services/ads/offline/AdManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::Development {
namespace {

std::string Name(AdResult result) {
    return std::string(ToString(result));
}

class OfflineAdManagerTest : public ::testing::Test {
protected:
    // The draw captures this and reads nextDraw when called, so a test picks the next outcome by
    // assigning the field between two shows.
    OfflineAdManagerTest() {
        ads.SetRandomDraw([this] {
            ++draws;
            return nextDraw;
        });
    }

    engine::test::TestWorld world;
    AdManager ads;
    int nextDraw = 50;
    int draws = 0;
};

TEST_F(OfflineAdManagerTest, AlwaysHasAnAdAndAnInterstitialClosesAtOnceUnlessDisabled) {
    EXPECT_TRUE(ads.IsMoPubSdkInitialized());
    EXPECT_TRUE(ads.HasRewardedVideo("rv"));
    EXPECT_TRUE(ads.IsInterstitialReady("int"));
    std::vector<std::string> shows;
    auto s = ads.OnInterstitialShowEvent().Subscribe(
        [&](std::string unit, AdResult r) { shows.push_back(unit + " " + Name(r)); });

    ads.DisableInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady("int"));
    EXPECT_FALSE(ads.IsInterstitialEnabled());
    ads.ShowInterstitialAd("int");
    // A disabled interstitial raises no event at all, so a caller cannot wait for a CLOSE after
    // every show call.
    EXPECT_TRUE(shows.empty());
    ads.EnableInterstitial();
    ads.ShowInterstitialAd("int");
    EXPECT_EQ(shows, (std::vector<std::string>{"int CLOSE"}));

    const auto rewards = ads.GetAvailableRewards("rv");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Label, "test");
    EXPECT_EQ(rewards[0].Amount, 0);
}

TEST_F(OfflineAdManagerTest, ARewardedShowDrawsOnlyWhenSomeoneListens) {
    // Nobody is subscribed yet, so this show must not use up a draw.
    ads.ShowRewardedVideo("rv", "Chest");
    EXPECT_EQ(draws, 0);

    std::vector<std::string> results;
    auto s = ads.OnRewardedVideoShowEvent().Subscribe([&](std::string unit, std::string from, AdResult r) {
        results.push_back(unit + " " + from + " " + Name(r));
    });
    // The values sit on both sides of the border: 0 and 10 end in CLOSE, 11 and 99 in REWARD.
    for (const int d : {0, 10, 11, 99}) {
        nextDraw = d;
        ads.ShowRewardedVideo("rv", "Chest");
    }
    EXPECT_EQ(results, (std::vector<std::string>{"rv Chest CLOSE", "rv Chest CLOSE", "rv Chest REWARD",
                                                 "rv Chest REWARD"}));
    EXPECT_TRUE(ads.HasRewardedVideo("rv"));
}

TEST_F(OfflineAdManagerTest, BannerFlagsAndTheSharedWrapper) {
    ads.RequestBanner("any", AdPosition::BottomCenter, MaxAdSize::Width300Height250);
    // Ready and shown are not kept per unit: the request named "any", yet "other" reads as ready
    // and shown.
    EXPECT_TRUE(ads.IsBannerReady("other"));
    EXPECT_TRUE(ads.IsBannerShown("other"));
    ads.HideBanner("x");
    EXPECT_FALSE(ads.IsBannerShown("x"));
    ads.ShowBanner("x");
    EXPECT_TRUE(ads.IsBannerShown("x"));
    ads.DestroyBanner("x");
    EXPECT_FALSE(ads.IsBannerReady("x"));
    EXPECT_FALSE(ads.IsBannerShown("x"));
    ads.DisableBanner();
    EXPECT_FALSE(ads.IsBannerEnabled());
    ads.RequestBanner("x", AdPosition::TopLeft, MaxAdSize::Width320Height50);
    EXPECT_TRUE(ads.IsBannerShown("x")) << "the enabled flag gates nothing";

    // The on switch is the shared wrapper's, and its banner loads reach every offline ad layer.
    std::vector<std::string> loaded;
    auto s = ads.OnBannerLoadedEvent().Subscribe(
        [&](std::string unit, float h) { loaded.push_back(unit + " " + std::to_string(h)); });
    auto& shared = *AdManager::SharedMoPubAdManager();
    shared.SetRandomDraw([] { return 0; });
    // The unit is set up before it is requested and a draw of 0 fills, so only the switch can hold
    // back the first load.
    shared.SetupBanner({"b"});
    shared.RequestBanner("b", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    EXPECT_TRUE(loaded.empty()) << "the shared wrapper starts switched off";
    ads.SetMopubStatus(true);
    shared.RequestBanner("b", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    EXPECT_EQ(loaded, (std::vector<std::string>{"b 50.000000"}));

    int restarted = 0;
    auto r = ads.Restarted().Subscribe([&] { ++restarted; });
    ads.Restart();
    EXPECT_EQ(restarted, 1);
}

}  // namespace
}  // namespace Vantora::Qarvel::Development
