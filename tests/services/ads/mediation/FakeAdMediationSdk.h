/*
 * The wrapper under test calls down into FakeAdMediationSdk, which turns most calls into text,
 * while answers go back up through the shared event object. Interstitial and rewarded loads pass
 * through one private Request step, where failures, times and immediate answers are handled. A
 * test sets the public fields first, then acts on the wrapper, then reads the records.
 */
#pragma once
// A scriptable ad-mediation SDK for the wrapper's tests: it records every call (with the unscaled
// time of the load requests), answers the readiness queries from its public fields, and raises
// nothing by itself: a test raises the SDK's events through Events(), or sets onRequest to answer
// loads inside the call.

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "services/ads/mediation/IAdMediationSdk.h"

namespace Vantora::Qarvel::Production::test {

class FakeAdMediationSdk final : public IAdMediationSdk {
public:
    AdMediationSdkEvents& Events() override { return events; }
    // There is no consent SDK behind this fake, so its user gets a null pointer here.
    std::shared_ptr<IConsentSdk> Consent() override { return nullptr; }

    // Only records the start. It neither sets `initialized` nor raises an event, so a test plays
    // the end of the start-up itself.
    void InitializeSdk(const SdkConfiguration& configuration) override {
        starts.push_back(configuration);
        calls.push_back("InitializeSdk " + configuration.adUnitId);
    }
    bool IsSdkInitialized() override { return initialized; }
    void LoadPlugins(AdFormat, const std::vector<std::string>&) override {}
    void StartDemandOnlyNetwork(const std::string& appKey) override {
        calls.push_back("DemandOnly " + appKey);
    }
    void EnableLocationSupport(bool) override {}
    void ReportApplicationOpen(const std::string&) override {}
    std::string SdkName() override { return "Fake"; }

    void RequestInterstitialAd(const std::string& unit, const std::string&, const std::string&) override {
        Request("RequestInterstitialAd " + unit, unit);
    }
    void ShowInterstitialAd(const std::string& unit) override {
        // Throws before recording, so a broken show leaves no entry in `calls`.
        if (throwOnShow) throw std::runtime_error("show broke");
        calls.push_back("ShowInterstitialAd " + unit);
    }
    void RequestRewardedVideo(const std::string& unit, const std::string&, const std::string&,
                              double latitude, double longitude, const std::string&) override {
        // Stored before Request runs, so the coordinates are kept even when the load throws.
        lastLatitude = latitude;
        lastLongitude = longitude;
        Request("RequestRewardedVideo " + unit, unit);
    }
    bool HasRewardedVideo(const std::string& unit) override { return rewardedReady.contains(unit); }
    std::vector<Reward> GetAvailableRewards(const std::string&) override {
        return {{"gems", 2}, {"coins", 5}};
    }
    void SelectReward(const std::string& unit, const std::string& label, int amount) override {
        calls.push_back("SelectReward " + unit + " " + label + " " + std::to_string(amount));
    }
    void ShowRewardedVideo(const std::string& unit, const std::string&) override {
        if (throwOnShow) throw std::runtime_error("show broke");
        calls.push_back("ShowRewardedVideo " + unit);
    }
    void RequestBanner(const std::string& unit, AdPosition, int width, int height, const std::string&,
                       const std::string&) override {
        // Banners do not go through Request: no time is noted, and neither `throwOnLoad` nor
        // `onRequest` applies. A 320 by 50 banner is recorded as "RequestBanner unit 320x50".
        calls.push_back("RequestBanner " + unit + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void ShowBanner(const std::string& unit, bool show) override {
        // One SDK call with a flag becomes two different names, so a test can look for hides and
        // shows separately.
        calls.push_back(std::string(show ? "ShowBanner " : "HideBanner ") + unit);
    }
    void DestroyBanner(const std::string& unit) override { calls.push_back("DestroyBanner " + unit); }
    void RefreshBanner(const std::string&, const std::string&, const std::string&) override {}

    // The calls whose text starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
        // The prefix is plain text, not a whole word: "RequestBanner ban" also finds a call for
        // "banner-1". Order of the calls is kept.
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }

    AdMediationSdkEvents events;
    bool initialized = false;
    bool throwOnShow = false;
    bool throwOnLoad = false;
    // Changed by tests alone: a show does not remove the unit, so it stays ready until the test
    // erases it.
    std::set<std::string> rewardedReady;
    std::vector<SdkConfiguration> starts;
    std::vector<std::string> calls;
    // Runs in step with the interstitial and rewarded load entries, not with the positions in
    // `calls`, which also holds other operations.
    std::vector<double> requestTimes;  // unscaled time of each load request
    double lastLatitude = 0, lastLongitude = 0;
    std::function<void(const std::string& unit)> onRequest;

private:
    // The order matters. A load that throws is not recorded at all, and the callback comes last,
    // so an answer raised inside it finds the call and its time already stored.
    void Request(std::string call, const std::string& unit) {
        if (throwOnLoad) throw std::runtime_error("load broke");
        calls.push_back(std::move(call));
        requestTimes.push_back(engine::Time::UnscaledTimeAsDouble());
        if (onRequest) onRequest(unit);
    }
};

}  // namespace Vantora::Qarvel::Production::test
