#pragma once
// Scene content of the level-end popup: a dimmed full-screen input blocker, and over it a white
// rounded card with the level caption and, on success, a green check badge with the success line.
// Its animator pops the card in ("Opening", ending with the event "OpeningFinished"), holds it,
// and on the trigger "End" shrinks it away ("Closing", ending with "ClosingFinished"); the events
// reach the popup through the relay on the animator's object. Built inactive: UIManager opens it.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "ui/popups/LevelEndPopupUI.h"

namespace game {

// Seconds of the opening and closing animations.
inline constexpr float kLevelEndOpeningSeconds = 0.35f;
inline constexpr float kLevelEndClosingSeconds = 0.3f;

std::shared_ptr<const engine::AnimatorController> MakeLevelEndPopupController();

LevelEndPopupUI& BuildLevelEndPopup(engine::Transform& parent);

}  // namespace game
