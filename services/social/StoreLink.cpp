/*
 * Reads the application id from the settings and writes it, percent-encoded, into a store details
 * link.
 */
#include "services/social/StoreLink.h"

#include "services/root/QarvelSettings.h"

namespace Vantora::Qarvel {

std::string StoreLink::ApplicationIdentifier() {
    return QarvelSettings::GetString(ApplicationIdentifierSetting, DefaultApplicationIdentifier);
}

std::string StoreLink::DetailsPage(std::string_view applicationId, bool reviewId) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string link = "market://details?id=";
    for (const char c : applicationId) {
        // The unsigned value keeps the table index within 0 to 15 for bytes of 0x80 and above,
        // which are negative where char is signed. An '&' (0x26) becomes "%26".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '-';
        if (plain) {
            link.push_back(c);
        } else {
            link.push_back('%');
            link.push_back(Hex[byte >> 4]);
            link.push_back(Hex[byte & 0x0F]);
        }
    }
    if (reviewId) link += "&reviewId=0";
    return link;
}

}  // namespace Vantora::Qarvel
