#pragma once
// The direction a watched paint count is expected to move in.

namespace game {

enum class Trend {
    Ascending = 0,   // the count rises to the threshold
    Descending = 1,  // the count falls to the threshold
};

}  // namespace game
