#pragma once
// The public, read-only view of the current level session (LevelManager::SessionData), reached
// by every subsystem through the static LevelManager::Session().
//
// The view is created once, when the level manager initialises, and never replaced: each
// property calls a getter bound at creation to the level manager, which reads the manager's
// current session record at the moment of the call. So a value read after a load belongs to the
// new level, also inside a LevelDataLoaded subscriber. Before the first load, and once the level
// manager is gone, the getters answer the defaults (0, false, the empty text).

#include <functional>
#include <string>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"

namespace game {

class LevelSessionData {
public:
    template <class T>
    using Getter = std::function<T()>;

    // The sixteen getters, in this order.
    LevelSessionData(Getter<LevelIDs> levelID, Getter<int> levelIndex, Getter<int> shreddedCount,
                     Getter<int> placedCount, Getter<int> moneyCount, Getter<MiniGameTypes> miniGameType,
                     Getter<int> score, Getter<int> secondaryScore, Getter<int> miniGameLevelIndex,
                     Getter<bool> isPrimaryMoneyBubbledLevel, Getter<bool> isSecondaryMoneyBubbledLevel,
                     Getter<bool> isKeyUsingLevel, Getter<std::string> gameDescription,
                     Getter<bool> hasPlayedThisMiniGameBefore, Getter<std::string> gameType,
                     Getter<int> rewardedPopupType);

    int CurrentLevelIndex() const { return _levelIndex(); }
    LevelIDs CurrentLevelID() const { return _levelID(); }
    MiniGameTypes MiniGameType() const { return _miniGameType(); }
    int MiniGameLevelIndex() const { return _miniGameLevelIndex(); }
    int Score() const { return _score(); }
    int SecondaryScore() const { return _secondaryScore(); }
    bool IsPrimaryMoneyBubbledLevel() const { return _isPrimaryMoneyBubbledLevel(); }
    bool IsSecondaryMoneyBubbledLevel() const { return _isSecondaryMoneyBubbledLevel(); }
    bool IsKeyUsingLevel() const { return _isKeyUsingLevel(); }
    std::string GameDescription() const { return _gameDescription(); }
    bool HasPlayedThisMiniGameBefore() const { return _hasPlayedThisMiniGameBefore(); }
    std::string GameType() const { return _gameType(); }
    int RewardedPopupType() const { return _rewardedPopupType(); }
    int CurrentLevelSessionShreddedCount() const { return _shreddedCount(); }
    int CurrentLevelSessionPlacedCount() const { return _placedCount(); }
    int CurrentLevelSessionStartMoneyCount() const { return _moneyCount(); }
    int CurrentLevelSessionMoneysLeftCount() const {
        return CurrentLevelSessionStartMoneyCount() - CurrentLevelSessionPlacedCount() -
               CurrentLevelSessionShreddedCount();
    }

private:
    Getter<LevelIDs> _levelID;
    Getter<int> _levelIndex;
    Getter<int> _shreddedCount;
    Getter<int> _placedCount;
    Getter<int> _moneyCount;
    Getter<MiniGameTypes> _miniGameType;
    Getter<int> _score;
    Getter<int> _secondaryScore;
    Getter<int> _miniGameLevelIndex;
    Getter<bool> _isPrimaryMoneyBubbledLevel;
    Getter<bool> _isSecondaryMoneyBubbledLevel;
    Getter<bool> _isKeyUsingLevel;
    Getter<std::string> _gameDescription;
    Getter<bool> _hasPlayedThisMiniGameBefore;
    Getter<std::string> _gameType;
    Getter<int> _rewardedPopupType;
};

}  // namespace game
