/*
 * Converts mini-game kinds to their member names and back through a table generated from the same
 * macro list as the enum, so a table index equals the enum value.
 */
#include "core/config/MiniGameTypes.h"

#include <array>
#include <cstddef>

namespace game {
namespace {

#define CG_MINI_GAME_TYPE_NAME(name) std::string_view(#name),
constexpr std::array kNames{CG_MINI_GAME_TYPES(CG_MINI_GAME_TYPE_NAME)};
#undef CG_MINI_GAME_TYPE_NAME

// IsValidMiniGameType checks against the hand-written count, so a mismatch would let ToString
// index past the table.
static_assert(kNames.size() == static_cast<std::size_t>(kMiniGameTypeCount));

}  // namespace

std::string_view ToString(MiniGameTypes type) {
    const int value = static_cast<int>(type);
    if (!IsValidMiniGameType(value)) return {};
    return kNames[static_cast<std::size_t>(value)];
}

std::optional<MiniGameTypes> TryParseMiniGameType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<MiniGameTypes>(i);
    return std::nullopt;
}

}  // namespace game
