#pragma once
// The kinds of micro game: short scenes placed in the main scene and shown in place.

#include <cstdint>

namespace game {

enum class MicroGameTypes : std::int32_t {
    Sashimi = 0,
    Spinner = 1,
};

}  // namespace game
