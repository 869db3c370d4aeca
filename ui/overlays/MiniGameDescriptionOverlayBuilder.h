#pragma once
// Builds the mini-game description overlay below `parent` (the UI root): a full-screen rectangle
// that catches no touches, holding a rounded dark pill below the heads-up panel and its buttons with the
// description text (readable size, wrapped on two lines at most), and its animator.
//
// The animator (MakeMiniGameDescriptionController) plays in game time: "Hidden" (pill hidden) by
// default; the trigger "Show" (from any state, itself included, so a new level replays it) pops
// the pill in and holds it for kDescriptionShowSeconds, then "FadeOut" shrinks it away over
// kDescriptionFadeSeconds and fires the animation event "OnDescriptionFadedAway" at its end, then
// back to "Hidden". The pill's image and the label are the maskable graphics.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "ui/overlays/MiniGameDescriptionOverlayUI.h"

namespace game {

inline constexpr float kDescriptionShowSeconds = 2.6f;
inline constexpr float kDescriptionFadeSeconds = 0.4f;

std::shared_ptr<const engine::AnimatorController> MakeMiniGameDescriptionController();
MiniGameDescriptionOverlayUI& BuildMiniGameDescriptionOverlay(engine::Transform& parent);

}  // namespace game
