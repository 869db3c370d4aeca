#pragma once
// The built-in tuning of `GameConfig`: what the game plays with when no remote configuration
// was applied. Each call builds a fresh value, so `GameConfig` can reset to it with every world.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/LevelIDs.h"

namespace game::defaults {

// The 72 level identifiers, position 0 first (identifiers repeat).
std::vector<LevelIDs> LevelOrder();

// The front-offer kind of each level-order position (72 entries): 0 no offer, k > 0 the offer
// whose popup type is k - 1.
std::vector<int> FrontMicroGameOrder();

// Game-type codes whose levels show primary money bubbles (22 entries, "F" twice).
std::vector<std::string> PrimaryMoneyBubbleGames();

// Game-type codes whose mini-games offer the tool set (16 entries).
std::vector<std::string> ToolsetGames();

// The description text of a game-type code: one short instruction for each code "A" ... "AF",
// the empty text for "T" and "Z"; none for a code without an entry (such as "AG").
std::optional<std::string_view> MiniGameDescription(std::string_view code);

}  // namespace game::defaults
