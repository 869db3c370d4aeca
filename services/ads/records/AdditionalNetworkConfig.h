#pragma once
// Ids of the extra ad networks (a configuration asset; one on the services root). The mediation
// set-up reads four of them: IronSourceAppKeyAndroid (starts the second ad network in
// demand-only mode when not empty), FyberAppIdAndroid, TikTokAppKeyAndroid and PangleAppIdAndroid
// (each adds one mediated network when not empty). The other seven are held for the other
// platform and are not read.

#include <string>

namespace Vantora::Qarvel {

struct AdditionalNetworkConfig {
    std::string AdMobAppIdAndroid;
    std::string AdMobAppIdIOS;
    std::string SmaatoPublisherId;
    std::string FyberAppIdAndroid;
    std::string FyberAppIdIOS;
    std::string TikTokAppKeyAndroid;
    std::string TikTokAppKeyIOS;
    std::string PangleAppIdAndroid;
    std::string PangleAppIdIOS;
    std::string IronSourceAppKeyIOS;
    std::string IronSourceAppKeyAndroid;
};

}  // namespace Vantora::Qarvel
