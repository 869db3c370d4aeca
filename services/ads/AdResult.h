#pragma once
// The result of one ad show, as the ad layer reports it to the facade and the facade to the
// game. Only `REWARD` grants a rewarded video's reward. The member names are part of the
// services layer's external format (they travel inside analytics event names), hence the
// upper-case spelling; the values are fixed.

namespace Vantora::Qarvel {

enum class AdResult : int {
    NONE = 0,    // no result recorded yet
    CLOSE = 1,   // the ad was closed without a reward
    ERROR = 2,   // the ad failed to show or to play
    REWARD = 3,  // the rewarded video granted its reward
};

}  // namespace Vantora::Qarvel
