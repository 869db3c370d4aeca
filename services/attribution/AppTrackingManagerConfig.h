#pragma once
// The attribution ids (a configuration asset handed to attribution when the root wakes): the
// application's token at the attribution service and the event tokens of an interstitial shown,
// a chance to show an interstitial, a rewarded video shown, a chance to show a rewarded video,
// and the consent event. The values are scene data.

#include <string>

namespace Vantora::Qarvel {

struct AppTrackingManagerConfig {
    std::string appToken;
    std::string interstitialEventId;
    std::string interstitialOppEventId;
    std::string rewardedEventId;
    std::string rewardedOppEventId;
    std::string ucsId;
};

}  // namespace Vantora::Qarvel
