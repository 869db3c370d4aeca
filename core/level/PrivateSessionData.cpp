/*
 * Fills a session record once, in its constructor, from the level record, the banked totals, the
 * configuration and the preferences store.
 */
#include "core/level/PrivateSessionData.h"

#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

namespace {
bool IsUpperAscii(char c) {
    return c >= 'A' && c <= 'Z';
}
}  // namespace

LevelPrivateSessionData::LevelPrivateSessionData(int levelIndex, const LevelData& levelData,
                                                 int rewardedPopupType)
    : MiniGameType(levelData.MiniGameType()),
      CurrentLevelId(levelData.LevelID()),
      CurrentLevelIndex(levelIndex),
      MiniGameLevelIndex(levelData.MiniGameLevel()),
      Score(GameDataManager::Score()),
      SecondaryScore(GameDataManager::SecondaryScore()),
      RewardedPopupType(rewardedPopupType) {
    // Comes before the lines below, which all look up by this code; with the code still empty they
    // would ask for no game type at all.
    _gameType = GameTypeOf(ToString(CurrentLevelId));
    _isPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(_gameType);
    _isSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(_gameType);
    _isKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(_gameType);
    _gameDescription = GameConfig::GetMiniGameDescription(_gameType);
    _hasPlayedThisMiniGameBefore = engine::PlayerPrefs::GetInt(PlayedKey(_gameType), 0) > 0;
}

std::string LevelPrivateSessionData::GameTypeOf(std::string_view levelIdName) {
    // The last character is never tested, so "AB" gives "A". An empty or one-letter name starts at
    // k = 0 and skips the loop; the size test keeps the unsigned subtraction from wrapping on an
    // empty name.
    for (std::size_t k = levelIdName.size() > 0 ? levelIdName.size() - 1 : 0; k >= 1; --k) {
        if (IsUpperAscii(levelIdName[k - 1])) return std::string(levelIdName.substr(0, k));
    }
    return {};
}

std::string LevelPrivateSessionData::PlayedKey(std::string_view gameType) {
    std::string key(PlayedKeyPrefix);
    key += gameType;
    return key;
}

}  // namespace game
