/*
 * Builds the caption from the session at each call, so nothing is cached.
 */
#include "ui/LevelCaption.h"

#include "core/level/LevelManager.h"

namespace game {

std::string LevelCaption::Current() {
    const auto& session = LevelManager::Session();
    return session ? Of(session->CurrentLevelIndex()) : std::string("Level");
}

}  // namespace game
