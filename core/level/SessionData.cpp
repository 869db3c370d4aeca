/*
 * Stores the getters through which the session view reads its values; none is called here, so the
 * view can be built before a session record exists.
 */
#include "core/level/SessionData.h"

#include <utility>

namespace game {

// Arguments are matched by position alone: many share Getter<int> or Getter<bool>, so two swapped
// ones still compile and the view then answers, say, the secondary score for the score. Each must
// hold a callable, because calling an empty std::function throws std::bad_function_call. They are
// taken by value and moved into the fields, so the view owns whatever a getter captures.
LevelSessionData::LevelSessionData(Getter<LevelIDs> levelID, Getter<int> levelIndex,
                                   Getter<int> shreddedCount, Getter<int> placedCount, Getter<int> moneyCount,
                                   Getter<MiniGameTypes> miniGameType, Getter<int> score,
                                   Getter<int> secondaryScore, Getter<int> miniGameLevelIndex,
                                   Getter<bool> isPrimaryMoneyBubbledLevel,
                                   Getter<bool> isSecondaryMoneyBubbledLevel, Getter<bool> isKeyUsingLevel,
                                   Getter<std::string> gameDescription,
                                   Getter<bool> hasPlayedThisMiniGameBefore, Getter<std::string> gameType,
                                   Getter<int> rewardedPopupType)
    : _levelID(std::move(levelID)),
      _levelIndex(std::move(levelIndex)),
      _shreddedCount(std::move(shreddedCount)),
      _placedCount(std::move(placedCount)),
      _moneyCount(std::move(moneyCount)),
      _miniGameType(std::move(miniGameType)),
      _score(std::move(score)),
      _secondaryScore(std::move(secondaryScore)),
      _miniGameLevelIndex(std::move(miniGameLevelIndex)),
      _isPrimaryMoneyBubbledLevel(std::move(isPrimaryMoneyBubbledLevel)),
      _isSecondaryMoneyBubbledLevel(std::move(isSecondaryMoneyBubbledLevel)),
      _isKeyUsingLevel(std::move(isKeyUsingLevel)),
      _gameDescription(std::move(gameDescription)),
      _hasPlayedThisMiniGameBefore(std::move(hasPlayedThisMiniGameBefore)),
      _gameType(std::move(gameType)),
      _rewardedPopupType(std::move(rewardedPopupType)) {}

}  // namespace game
