#pragma once
// The record of one level session, private to the level manager (LevelManager::PrivateSessionData):
// what level is being played, its mini-game kind and variant, the running scores and what the
// level's game type asks for (money bubbles, a key, the description). One record is built per
// level load and replaced by the next load; it is never reset in place, so a restart (a reload)
// gives fresh values. Only Score and SecondaryScore change during a session.
//
// Building it (the constructor) reads the banked money (GameDataManager::Score and
// SecondaryScore: the session's running scores start at the banked totals), the game type's
// flags and description from GameConfig, and the played-before flag from the preferences store
// ("MiniGamePlayed_" + game-type code, an integer, 1 once a level of that type has completed).
//
// The game-type code is computed from the identifier's name: for k from (length - 1) down to 1,
// the first k whose character at k - 1 is an upper-case letter gives the code as the first k
// characters ("E" for Ea, "AC" for ACb, "AG" for AGz). A value that is no identifier has no
// name and gives the empty code.

#include <optional>
#include <string>
#include <string_view>

#include "core/config/LevelData.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"

namespace game {

class LevelPrivateSessionData {
public:
    // The store key prefix of the played-before flags.
    static constexpr std::string_view PlayedKeyPrefix = "MiniGamePlayed_";

    LevelPrivateSessionData(int levelIndex, const LevelData& levelData, int rewardedPopupType);

    // The game-type code of an identifier name (see above).
    static std::string GameTypeOf(std::string_view levelIdName);
    // "MiniGamePlayed_" + code.
    static std::string PlayedKey(std::string_view gameType);

    std::optional<MiniGameTypes> MiniGameType;  // always present
    LevelIDs CurrentLevelId = LevelIDs::Aa;
    int CurrentLevelIndex = 0;            // unwrapped: the level number shown is this + 1
    int ThisLevelShreddedMoneyCount = 0;  // never written
    int ThisLevelPlacedMoneyCount = 0;    // never written
    int MiniGameLevelIndex = 0;
    int Score = 0;
    int SecondaryScore = 0;
    // 0 no front offer, k > 0 the offer of popup type k - 1, -1 the order has no entry here.
    int RewardedPopupType = -1;

    int MoneyCount() const { return 0; }  // never written
    bool IsPrimaryMoneyBubbledLevel() const { return _isPrimaryMoneyBubbledLevel; }
    bool IsSecondaryMoneyBubbledLevel() const { return _isSecondaryMoneyBubbledLevel; }
    bool IsKeyUsingLevel() const { return _isKeyUsingLevel; }
    bool HasPlayedThisMiniGameBefore() const { return _hasPlayedThisMiniGameBefore; }
    const std::string& GameDescription() const { return _gameDescription; }
    const std::string& GameType() const { return _gameType; }

private:
    bool _isPrimaryMoneyBubbledLevel = false;
    bool _isSecondaryMoneyBubbledLevel = false;
    bool _isKeyUsingLevel = false;
    bool _hasPlayedThisMiniGameBefore = false;
    std::string _gameDescription;
    std::string _gameType;
};

}  // namespace game
