#pragma once
// The platform store's details page of this application, in the store's own scheme:
//     market://details?id=<application id>[&reviewId=0]
//
// The application id is the services setting "ApplicationIdentifier"
// (services/root/QarvelSettings.h), default DefaultApplicationIdentifier. It is percent-encoded
// into the link (anything but letters, digits, ".", "_" and "-"), so a setting cannot add query
// keys or break the link.

#include <string>
#include <string_view>

namespace Vantora::Qarvel {

struct StoreLink {
    static constexpr std::string_view ApplicationIdentifierSetting = "ApplicationIdentifier";
    static constexpr std::string_view DefaultApplicationIdentifier = "com.vantora.cleaninggame";

    static std::string ApplicationIdentifier();
    // The details page link; with `reviewId` the query ends in "&reviewId=0".
    static std::string DetailsPage(std::string_view applicationId, bool reviewId);
};

}  // namespace Vantora::Qarvel
