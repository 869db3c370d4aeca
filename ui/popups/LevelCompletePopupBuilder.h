#pragma once
// Builds the level-complete popup under `parent` (inactive, registered as
// PopupTypes::LevelCompletePopup once UIManager::Initialize runs): a dimmed background that
// catches touches, the body template (a card with the title, the reward meter bar with its
// percentage and a gold coin at its end, the rewarded "x2" pill with its video mark and the
// no-thanks link) and the item-acquired child (a card offering the next item with a green gem,
// its rewarded "Get it" pill and no-thanks link).
//
// The animators run in unscaled time (popups may show while time is stopped): an opening swell
// raising "OnEnableFinished" at its end, a steady state, and "Close" into a shrink raising
// "ClosingFinished"; the body's playback rate is its "Speed" float (1 by default), and it has the
// "ReadyToClose" bool.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "ui/popups/LevelCompletePopupUI.h"

namespace game {

inline constexpr float kLevelCompleteOpeningSeconds = 0.35f;
inline constexpr float kLevelCompleteClosingSeconds = 0.3f;

std::shared_ptr<const engine::AnimatorController> MakeLevelCompleteController();
engine::Prefab MakeLevelCompleteBodyPrefab();
LevelCompletePopupUI& BuildLevelCompletePopup(engine::Transform& parent);

}  // namespace game
