#pragma once
// One level record of the level manager's pool: which identifier the level order picks it by,
// which mini-game it plays and which variant of it. Scene builder code fills the public fields
// (they are the level designer's data); the game reads them through the read-only accessors.

#include <string>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"

namespace game {

class LevelData {
public:
    LevelData() = default;
    LevelData(MiniGameTypes miniGameType, int miniGameLevelIndex)
        : _miniGameType(miniGameType), _miniGameLevelIndex(miniGameLevelIndex) {}

    // Set by scene builder code.
    std::string _levelName;  // a label for the level designer; nothing reads it
    LevelIDs _levelID = LevelIDs::Aa;
    MiniGameTypes _miniGameType = MiniGameTypes::DeepCleaning;
    int _miniGameLevelIndex = 0;  // the variant index handed to the mini-game on activation

    LevelIDs LevelID() const { return _levelID; }
    MiniGameTypes MiniGameType() const { return _miniGameType; }
    int MiniGameLevel() const { return _miniGameLevelIndex; }
};

}  // namespace game
