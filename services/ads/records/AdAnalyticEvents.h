#pragma once
// Stems of the ad analytics event names: the ad layer appends a status, a result or a suffix to
// the member's name (ToString), so the names are part of the external format. Some stems are
// never sent (the timeouts, the banner show and the start failures); they keep their values so
// that the numbering stays that of the event catalogue.

#include <cstdint>
#include <string_view>

namespace Vantora::Qarvel {

enum class AdAnalyticEvents : std::int32_t {
    AD_INT_REQ = 0,
    AD_INT_SHOW = 1,
    AD_INT_TIMEOUT = 2,
    AD_REW_REQ = 3,
    AD_REW_SHOW = 4,
    AD_REW_TIMEOUT = 5,
    AD_BANNER_REQ = 6,
    AD_BANNER_SHOW = 7,
    AD_INT_START = 8,
    AD_REW_START = 9,
    AD_INT_START_FAIL = 10,
    AD_REW_START_FAIL = 11,
    AD_INT_OPP = 12,
    AD_REW_OPP = 13,
};

constexpr std::string_view ToString(AdAnalyticEvents stem) {
    switch (stem) {
        case AdAnalyticEvents::AD_INT_REQ:
            return "AD_INT_REQ";
        case AdAnalyticEvents::AD_INT_SHOW:
            return "AD_INT_SHOW";
        case AdAnalyticEvents::AD_INT_TIMEOUT:
            return "AD_INT_TIMEOUT";
        case AdAnalyticEvents::AD_REW_REQ:
            return "AD_REW_REQ";
        case AdAnalyticEvents::AD_REW_SHOW:
            return "AD_REW_SHOW";
        case AdAnalyticEvents::AD_REW_TIMEOUT:
            return "AD_REW_TIMEOUT";
        case AdAnalyticEvents::AD_BANNER_REQ:
            return "AD_BANNER_REQ";
        case AdAnalyticEvents::AD_BANNER_SHOW:
            return "AD_BANNER_SHOW";
        case AdAnalyticEvents::AD_INT_START:
            return "AD_INT_START";
        case AdAnalyticEvents::AD_REW_START:
            return "AD_REW_START";
        case AdAnalyticEvents::AD_INT_START_FAIL:
            return "AD_INT_START_FAIL";
        case AdAnalyticEvents::AD_REW_START_FAIL:
            return "AD_REW_START_FAIL";
        case AdAnalyticEvents::AD_INT_OPP:
            return "AD_INT_OPP";
        case AdAnalyticEvents::AD_REW_OPP:
            return "AD_REW_OPP";
    }
    return "";
}

}  // namespace Vantora::Qarvel
