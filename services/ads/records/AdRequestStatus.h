#pragma once
// The request state of one ad unit. The member names travel as text inside analytics event
// names (ToString), so they are part of the external format.

#include <cstdint>
#include <string_view>

namespace Vantora::Qarvel {

enum class AdRequestStatus : std::int32_t {
    NONE = 0,        // nothing requested, or the state was reset
    REQUESTING = 1,  // a load request is outstanding
    NO_FILL = 2,     // the last load ended with no ad available
    FILLED = 3,      // an ad is loaded and can be shown
    ERROR = 4,       // the last load ended with any other failure
};

constexpr std::string_view ToString(AdRequestStatus status) {
    switch (status) {
        case AdRequestStatus::NONE:
            return "NONE";
        case AdRequestStatus::REQUESTING:
            return "REQUESTING";
        case AdRequestStatus::NO_FILL:
            return "NO_FILL";
        case AdRequestStatus::FILLED:
            return "FILLED";
        case AdRequestStatus::ERROR:
            return "ERROR";
    }
    return "";
}

}  // namespace Vantora::Qarvel
