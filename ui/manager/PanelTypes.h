#pragma once
// The full-screen panels of the game, by the key each panel registers under with UIManager.
// Exactly one panel is active at a time (UIManager::ActivePanelType()).

#include <cstdint>

namespace game {

enum class PanelTypes : std::int32_t {
    GamePanel = 0,
};

}  // namespace game
