#pragma once
// The level caption the heads-up panel and the level-end popup show: the level word directly
// followed by the level number, the session's unwrapped level index + 1 ("Level 12").

#include <string>

namespace game {

struct LevelCaption {
    LevelCaption() = delete;

    static std::string Of(int levelIndex) { return "Level " + std::to_string(levelIndex + 1); }
    // The caption of the current session's level; "Level" alone while there is no session.
    static std::string Current();
};

}  // namespace game
