#pragma once
// The size of the visual feedback that travels with every money change (a score gain of a
// mini-game, a banked bubble or chest, a purchase). Compared by equality, never as flags.

#include <cstdint>

namespace game {

enum class FeedbackType : std::int32_t {
    None = 0,
    SmallFeedback = 1,
    LargeFeedback = 2,
    SmallAndLargeFeedback = 3,
};

}  // namespace game
