#pragma once
// The result of one ad show, as the ad layer reports it to the facade and the facade to the
// game. Only `REWARD` grants a rewarded video's reward. The member names are part of the
// services layer's external format (they travel inside analytics event names), hence the
// upper-case spelling; the values are fixed.

#include <string_view>

namespace Vantora::Qarvel {

enum class AdResult : int {
    NONE = 0,    // no result recorded yet
    CLOSE = 1,   // the ad was closed without a reward
    ERROR = 2,   // the ad failed to show or to play
    REWARD = 3,  // the rewarded video granted its reward
};

// The member's name, as it travels in analytics event names.
constexpr std::string_view ToString(AdResult result) {
    switch (result) {
        case AdResult::NONE:
            return "NONE";
        case AdResult::CLOSE:
            return "CLOSE";
        case AdResult::ERROR:
            return "ERROR";
        case AdResult::REWARD:
            return "REWARD";
    }
    return "";
}

}  // namespace Vantora::Qarvel
