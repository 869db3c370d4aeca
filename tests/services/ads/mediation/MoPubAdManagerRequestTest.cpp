// The mediation wrapper's start of the SDK, its request routines and gap tables, load outcomes,
// banners and readiness, against the fake SDK.

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/time/Time.h"
#include "tests/services/ads/mediation/MediationFixture.h"

namespace Vantora::Qarvel::Production::test {
namespace {

using MoPubAdManagerRequestTest = MediationFixture;

// The fixture's own wrapper has already been initialized, so this test builds a second fake and a
// second wrapper to see a first start. Initialize is called four times: before the start, while it
// is outstanding, and twice after it is done. One SDK start and four starts of the second network
// must come out of that.
TEST_F(MoPubAdManagerRequestTest, StartsTheSdkOncePerRunAndTheSecondNetworkOnEveryCall) {
    Qarvel& root = Qarvel::CreateServicesRoot();
    // The two ids take different ways. The Pangle id adds an adapter to the start configuration,
    // while this key adds none and shows up only in the DemandOnly calls counted at the end.
    root.AdditionalNetworkConfig.IronSourceAppKeyAndroid = "iron-key";
    root.AdditionalNetworkConfig.PangleAppIdAndroid = "pangle-id";
    auto fresh = std::make_shared<FakeAdMediationSdk>();
    MoPubAdManager wrapper(fresh);
    engine::log::LogCapture log;

    wrapper.Initialize(host, "rv", false);
    ASSERT_EQ(fresh->starts.size(), 1u);
    const SdkConfiguration& start = fresh->starts[0];
    EXPECT_EQ(start.adUnitId, "rv");
    EXPECT_FALSE(start.sdkLoggingEnabled);
    EXPECT_TRUE(start.allowLegitimateInterest);
    ASSERT_EQ(start.mediatedNetworks.size(), 2u)
        << "the built-in network and the one adapter whose id is set";
    EXPECT_TRUE(start.mediatedNetworks[0].builtIn);
    // The npa setting follows the last argument of Initialize: false gives "1" here, and true
    // gives "0" in the next test.
    EXPECT_EQ(start.mediatedNetworks[0].mediationSettings, (MediatedNetwork::Settings{{"npa", "1"}}));
    EXPECT_EQ(start.mediatedNetworks[1].name, "com.mopub.mobileads.PangleAdapterConfiguration");
    EXPECT_EQ(start.mediatedNetworks[1].networkSettings,
              (MediatedNetwork::Settings{{"app_id", "pangle-id"}}));

    wrapper.Initialize(host, "rv", true);  // while the start is outstanding: waits
    // Three frames pass with the start still outstanding. A warning by now would mean that the
    // second call did not wait.
    world.Step(3);
    EXPECT_FALSE(log.Contains(engine::log::Level::Warning, "Mopub already initialized"));
    // The flag goes up before the event, so code that wakes on the event and then reads the flag
    // finds the start done.
    fresh->initialized = true;
    fresh->events.SdkInitialized.Raise("rv");
    world.Step();
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "Mopub already initialized"))
        << "the waiting call warns once the start is done";

    {
        // The outer capture already holds the warning of the waiting call, so a new one is needed
        // to see what this call logs. The waiting call's warning does not use up this one: both
        // are logged, and only then does the wrapper stay quiet.
        engine::log::LogCapture first;
        wrapper.Initialize(host, "rv", true);  // the first call after the start: warns at once
        EXPECT_TRUE(first.Contains(engine::log::Level::Warning, "Mopub already initialized"));
    }
    engine::log::LogCapture later;
    wrapper.Initialize(host, "rv", true);
    world.Step(3);
    EXPECT_FALSE(later.Contains(engine::log::Level::Warning, "Mopub already initialized"))
        << "said once, on the first call after the start";
    EXPECT_EQ(fresh->starts.size(), 1u);
    EXPECT_EQ(fresh->CallsStartingWith("DemandOnly"), std::vector<std::string>(4, "DemandOnly iron-key"))
        << "the second network starts on every call";
}

TEST_F(MoPubAdManagerRequestTest, AStartWithoutAUnitIdWarnsAndALaterOneStillStarts) {
    auto fresh = std::make_shared<FakeAdMediationSdk>();
    MoPubAdManager wrapper(fresh);
    engine::log::LogCapture log;
    wrapper.Initialize(host, "", true);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "AnyAdUnitId is null"));
    EXPECT_TRUE(fresh->starts.empty());
    // If the refused call left handlers behind and the later start subscribed again, one load
    // event would be handled twice.
    EXPECT_EQ(fresh->events.InterstitialLoaded.Count(), 0u) << "no callbacks subscribed";
    wrapper.Initialize(host, "int", true);
    ASSERT_EQ(fresh->starts.size(), 1u);
    EXPECT_EQ(fresh->starts[0].mediatedNetworks[0].mediationSettings,
              (MediatedNetwork::Settings{{"npa", "0"}}));
}

TEST_F(MoPubAdManagerRequestTest, RetriesAlongTheGapTableSharedByTheUnitsOfAFormat) {
    // gaps {6, 16, 36, 61}, never filled: the first request at once, then 16, 36, 61, 61 s apart;
    // a second unit's routine waits for the 6 s since the last interstitial request of any unit.
    mopub.SetInterstitialParameters({6, 16, 36, 61});
    // Adds "int2" beside the fixture's "int", which goes on working: its retries are part of the
    // times expected below.
    mopub.SetupInterstitial({"int2"});
    // The failure for "int" is raised inside the load call itself. "int2" gets no outcome, so its
    // routine stays on its single request until the test raises the fill.
    sdk->onRequest = [this](const std::string& unit) {
        if (unit == "int") sdk->events.InterstitialFailed.Raise(unit, "No ads found");
    };
    engine::Time::SetTimeScale(0);  // real time: the gaps run while the game is frozen
    mopub.RequestInterstitialAd("int");
    mopub.RequestInterstitialAd("int");  // a routine runs: nothing more
    EXPECT_EQ(sdk->requestTimes, (std::vector<double>{0}));
    Step(2);
    mopub.RequestInterstitialAd("int2");
    Step(200);
    EXPECT_EQ(sdk->CallsStartingWith("RequestInterstitialAd int2").size(), 1u);
    // int's retry at 16 counts from its own request at 0; counted from int2's at 6 it would come
    // at 22. Then 16 + 36 = 52, 52 + 61 = 113 and 113 + 61 = 174, since the last gap repeats. The
    // next would be at 235, past the end of the run at 202.
    EXPECT_EQ(sdk->requestTimes, (std::vector<double>{0, 6, 16, 52, 113, 174}))
        << "int2 waits for 6 s after int's first request; int goes on 16, 36, 61 and 61 s apart";
    EXPECT_EQ(InterstitialStatus("int"), AdRequestStatus::REQUESTING) << "waits for its next gap";
    EXPECT_EQ(InterstitialStatus("int2"), AdRequestStatus::REQUESTING) << "waits for its load outcome";

    sdk->events.InterstitialLoaded.Raise("int2");
    EXPECT_TRUE(mopub.IsInterstitialReady("int2"));
    // The unit is ready as soon as the event is raised, but its routine notices the fill only when
    // it next runs, so a frame must pass before it counts as ended.
    Step(Dt);
    EXPECT_FALSE(mopub.InterstitialRequest("int2")->requestRoutine.IsRunning()) << "a fill ends the routine";
}

TEST_F(MoPubAdManagerRequestTest, LoadFailuresAreNoFillOnlyForTheNoAdsTexts) {
    struct Case {
        const char* error;
        AdRequestStatus status;
        const char* event;
    };
    // The second row shows that the match ignores case and finds the text inside a longer message.
    // An empty message counts as an error, not as a missing fill.
    for (const Case& c :
         {Case{"No ads found", AdRequestStatus::NO_FILL, "AD_REW_REQ_NO_FILL_Mopub"},
          Case{"Server said: NO ADS FOR AD UNIT rv", AdRequestStatus::NO_FILL, "AD_REW_REQ_NO_FILL_Mopub"},
          Case{"timeout", AdRequestStatus::ERROR, "AD_REW_REQ_ERROR_Mopub"},
          Case{"", AdRequestStatus::ERROR, "AD_REW_REQ_ERROR_Mopub"}}) {
        // The routine of the row before may still be retrying, and a request made while one runs
        // is ignored. The restart clears it, so the rows do not depend on each other.
        mopub.RestartRewardedVideo();
        mopub.RequestRewardedVideo("rv");
        Step(Dt);
        sdk->events.RewardedVideoFailed.Raise("rv", c.error);
        // Read before another frame runs, because a routine that goes on to wait for its next gap
        // sets the status back to REQUESTING.
        EXPECT_EQ(RewardedStatus(), c.status) << c.error;
        EXPECT_EQ(SentNamed("AD_REW_REQ").back(), c.event) << c.error;
    }
    EXPECT_EQ(sdk->lastLatitude, 99999);
    EXPECT_EQ(sdk->lastLongitude, 99999);
}

TEST_F(MoPubAdManagerRequestTest, SendsNothingWhileTheNetworkIsUnreachable) {
    mopub.SetRewardedVideoParameters({6});
    engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
    mopub.RequestRewardedVideo("rv");
    Step(3.5);
    EXPECT_TRUE(sdk->requestTimes.empty());
    EXPECT_EQ(RewardedStatus(), AdRequestStatus::REQUESTING);
    // The network comes back at 3.5, between two looks. Those at 0, 1, 2 and 3 found it
    // unreachable, so the one at 4 sends the request.
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Step(2);
    EXPECT_EQ(sdk->requestTimes, (std::vector<double>{4}))
        << "looked again each second; the first request has no gap";
}

TEST_F(MoPubAdManagerRequestTest, ARestartStopsAWaitingRoutineAndTheNextRequestStartsAtTheFirstGap) {
    mopub.SetInterstitialParameters({6, 16, 36});
    sdk->onRequest = [this](const std::string& unit) {
        sdk->events.InterstitialFailed.Raise(unit, "No ads found");
    };
    mopub.RequestInterstitialAd("int");
    Step(10);  // the retry waits for 16 s after the first request
    mopub.Restart();
    EXPECT_EQ(InterstitialStatus(), AdRequestStatus::NONE);
    // Takes the clock from 10 to 30, well past 16, so a routine that survived the restart would
    // have left a second request time.
    Step(20);
    EXPECT_EQ(sdk->requestTimes, (std::vector<double>{0})) << "the retry due at 16 was stopped";
    mopub.RequestInterstitialAd("int");
    // No frame runs between the call and this check: with no gap left to wait for, the load goes
    // out inside RequestInterstitialAd.
    EXPECT_EQ(sdk->requestTimes, (std::vector<double>{0, 30}))
        << "gap index 0: 6 s since the last request have passed";
}

TEST_F(MoPubAdManagerRequestTest, ExpiredRewardedVideosAreRequestedAgainAtOnceInterstitialsAreNot) {
    LoadRewarded();
    // Empties the fake's ready set first, so that at the event the SDK no longer offers the video.
    sdk->rewardedReady.clear();
    sdk->events.RewardedVideoExpired.Raise("rv");
    EXPECT_EQ(RewardedStatus(), AdRequestStatus::REQUESTING);
    Step(Dt);
    // One request came from LoadRewarded and one from the expiry; the test itself asks for no
    // second video.
    EXPECT_EQ(sdk->CallsStartingWith("RequestRewardedVideo").size(), 2u);

    mopub.RequestInterstitialAd("int");
    sdk->events.InterstitialLoaded.Raise("int");
    Step(Dt);  // the routine ends with the fill
    sdk->events.InterstitialExpired.Raise("int");
    // Ten seconds leave room for a late request, so the count of one below shows that the expiry
    // started none. The interstitial stays at NONE until someone asks again.
    Step(10);
    EXPECT_EQ(InterstitialStatus(), AdRequestStatus::NONE);
    EXPECT_EQ(sdk->CallsStartingWith("RequestInterstitialAd").size(), 1u);
}

TEST_F(MoPubAdManagerRequestTest, ALoadCallThatThrowsIsAnErrorRetriedAtTheNextGap) {
    mopub.SetInterstitialParameters({5});
    engine::log::LogCapture log;
    sdk->throwOnLoad = true;
    mopub.RequestInterstitialAd("int");
    // The exception ends inside the wrapper as a warning and does not reach the caller of
    // RequestInterstitialAd.
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "MopubAdManager - load broke"));
    Step(Dt);
    EXPECT_EQ(InterstitialStatus(), AdRequestStatus::REQUESTING) << "back to requesting, waiting for the gap";
    sdk->throwOnLoad = false;
    Step(5);
    // The load that threw at 0 left no entry in requestTimes, so the one time listed is the retry,
    // a full gap of 5 s later.
    EXPECT_EQ(sdk->requestTimes, (std::vector<double>{5}));
}

TEST_F(MoPubAdManagerRequestTest, WithNoGapALoadThatFailsInsideTheCallIsSentAtMostOncePerFrame) {
    // Gaps {0} (the rewarded table empty, which reads as {0}) and an SDK that fails or throws
    // inside its load call: each frame sends one load per unit and the frame ends. The SDK stops
    // failing after a budget, so a routine that re-requested within one frame fails here instead
    // of hanging the test.
    enum class Failure { Callback, Throw };
    for (Failure failure : {Failure::Callback, Failure::Throw}) {
        SCOPED_TRACE(failure == Failure::Callback ? "fails in a callback" : "throws");
        // The routines of the first pass are still retrying. They must be stopped before the calls
        // are cleared, or the new requests would be ignored and the counts would not start from
        // zero.
        mopub.Restart();
        sdk->calls.clear();
        mopub.SetInterstitialParameters({0});
        mopub.SetRewardedVideoParameters({});
        int budget = 100;
        // The handler refers to this pass's budget, so it must be replaced before the next pass
        // requests anything.
        sdk->onRequest = [this, failure, &budget](const std::string& unit) {
            if (budget-- <= 0) return;
            if (failure == Failure::Throw) throw std::runtime_error("load broke");
            if (unit == "int") sdk->events.InterstitialFailed.Raise(unit, "No ads found");
            else sdk->events.RewardedVideoFailed.Raise(unit, "timeout");
        };
        engine::log::LogCapture log;
        mopub.RequestInterstitialAd("int");
        mopub.RequestRewardedVideo("rv");
        EXPECT_EQ(sdk->CallsStartingWith("RequestInterstitialAd").size(), 1u);
        EXPECT_EQ(sdk->CallsStartingWith("RequestRewardedVideo").size(), 1u);
        world.Step(5);
        // One load inside the request call and one in each of five frames make 6. Both units
        // together use 12 of the budget of 100, so the failures last through the whole count,
        // while a routine looping within a frame would run far past 6.
        EXPECT_EQ(sdk->CallsStartingWith("RequestInterstitialAd").size(), 6u) << "one load a frame";
        EXPECT_EQ(sdk->CallsStartingWith("RequestRewardedVideo").size(), 6u) << "one load a frame";
        EXPECT_TRUE(mopub.InterstitialRequest("int")->requestRoutine.IsRunning()) << "still retrying";
        EXPECT_TRUE(mopub.RewardedRequest("rv")->requestRoutine.IsRunning()) << "still retrying";
        if (failure == Failure::Throw) {
            EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "MopubAdManager - load broke"));
        }
    }
}

TEST_F(MoPubAdManagerRequestTest, AnEmptyGapTableIsLoggedAndReadAsNoGap) {
    engine::log::LogCapture log;
    mopub.SetInterstitialParameters({});
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "empty interstitial request gap table"));
    EXPECT_EQ(mopub.interstitialRequestIntervals, (std::vector<int>{0}));
    // This goes round the setter, which would have stored {0}, so the routine itself has to cope
    // with an empty table. The retry on the next frame shows that it reads it as no gap.
    mopub.rewardedRequestIntervals.clear();  // written directly, as the ad layer may
    mopub.RequestRewardedVideo("rv");
    sdk->events.RewardedVideoFailed.Raise("rv", "x");
    Step(Dt);
    EXPECT_EQ(sdk->CallsStartingWith("RequestRewardedVideo").size(), 2u);
}

TEST_F(MoPubAdManagerRequestTest, TheOnSwitchGatesRequestsAndInterstitialsButNotBannerReadiness) {
    // The call asks for 728 by 90, yet the SDK is asked for 320x50: the size argument does not
    // decide the size here.
    mopub.RequestBanner("ban", AdPosition::BottomCenter, MaxAdSize::Width728Height90);
    EXPECT_EQ(sdk->CallsStartingWith("RequestBanner"),
              (std::vector<std::string>{"RequestBanner ban 320x50"}));
    sdk->events.AdLoaded.Raise("ban", 50);
    mopub.RequestInterstitialAd("int");
    sdk->events.InterstitialLoaded.Raise("int");
    LoadRewarded();

    mopub.SetStatus(false);
    EXPECT_TRUE(mopub.IsBannerReady("ban"));
    EXPECT_FALSE(mopub.IsInterstitialReady("int"));
    // The fake still has "rv" in its ready set, so the switch alone makes this false.
    EXPECT_FALSE(mopub.HasRewardedVideo("rv"));
    // Clears the filled interstitial, so that neither a held ad nor a running routine can be the
    // reason why the next request sends nothing.
    mopub.RestartInterstitial();
    mopub.RequestInterstitialAd("int");
    mopub.RequestBanner("ban", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    Step(1);
    // The three are the banner, interstitial and rewarded requests made before the switch; the
    // prefix matches all three kinds.
    EXPECT_EQ(sdk->CallsStartingWith("Request").size(), 3u) << "nothing new while switched off";
    EXPECT_FALSE(mopub.HasRewardedVideo("unknown"));
}

TEST_F(MoPubAdManagerRequestTest, BannerVisibilityFollowsShowHideFailureAndDestroy) {
    mopub.DestroyBanner("ban");
    EXPECT_TRUE(sdk->CallsStartingWith("DestroyBanner").empty()) << "never loaded: nothing to destroy";
    mopub.RequestBanner("ban", AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    sdk->events.AdLoaded.Raise("ban", 50);
    // The load alone makes the banner count as shown; no show call comes before it.
    EXPECT_TRUE(mopub.IsBannerShown("ban"));
    mopub.HideBanner("ban");
    EXPECT_FALSE(mopub.IsBannerShown("ban"));
    sdk->events.AdFailed.Raise("ban", "no ads found");
    EXPECT_EQ(mopub.BannerRequest("ban")->requestStatus, AdRequestStatus::NO_FILL);
    EXPECT_EQ(SentNamed("AD_BANNER_REQ").back(), "AD_BANNER_REQ_NO_FILL_Mopub");
    sdk->events.AdLoaded.Raise("ban", 50);
    EXPECT_TRUE(mopub.IsBannerShown("ban")) << "a failure set the visibility back to true";
    mopub.DisableBanner();
    // Exactly one entry: DisableBanner destroys the loaded banner without being given its unit,
    // and the call at the top of the test added none.
    EXPECT_EQ(sdk->CallsStartingWith("DestroyBanner"), (std::vector<std::string>{"DestroyBanner ban"}));
    EXPECT_FALSE(mopub.IsBannerEnabled());
    mopub.EnableBanner({"ban"});
    EXPECT_TRUE(mopub.IsBannerEnabled());
    // Enabling again does not bring back the earlier load; the unit needs a new one before it is
    // ready.
    EXPECT_FALSE(mopub.IsBannerReady("ban"));
}

}  // namespace
}  // namespace Vantora::Qarvel::Production::test
