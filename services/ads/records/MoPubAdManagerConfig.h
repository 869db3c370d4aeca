#pragma once
// The ad-unit lists of the mediation set-up (a configuration asset). The services root holds one
// per platform and makes the Android one the active configuration when it wakes; the remote
// configuration may replace the id of entry 0 of the banner, interstitial and rewarded lists.
// The ad layer passes each list's ids in list order to the mediation; the facade always uses
// entry 0 of a list. A new asset has four empty lists; the values are scene data.

#include <string>
#include <vector>

namespace Vantora::Qarvel {

struct MoPubAdManagerConfig {
    struct AdInfo {
        AdInfo() = default;
        AdInfo(std::string name, std::string id) : name(std::move(name)), id(std::move(id)) {}

        std::string name;  // a label for people
        std::string id;    // the ad-unit id sent to the mediation
    };

    std::vector<AdInfo> InterstitialAdUnits;
    std::vector<AdInfo> RewardedAdUnits;
    std::vector<AdInfo> RichMediaAdUnits;
    std::vector<AdInfo> BannerAdUnits;
};

}  // namespace Vantora::Qarvel
