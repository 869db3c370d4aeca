#pragma once
// The modal popups of the game, by the key each popup registers under with UIManager. At most one
// popup is open at a time (UIManager::ActivePopupType()). Values 3 to 6 name popups that have no
// screen in this build; opening one of them is a caller error that UIManager logs.

#include <cstdint>

namespace game {

enum class PopupTypes : std::int32_t {
    LevelEndPopup = 0,
    HeavenRewardedOptionPopup = 1,
    LevelCompletePopup = 2,
    CompanionPopup = 3,
    HellRewardedOptionPopup = 4,
    HeavenBonusRewardedPopup = 5,
    HellBonusRewardedPopup = 6,
};

}  // namespace game
