#pragma once
// Builds the rate-us prompt below `parent` (the UI root): a dimmed full-screen background that
// catches touches, a white card with five gold stars, a question, a line of text, the aqua Rate
// button and a plain "No thanks" button below it. The prompt may open kRateUsMaxShowCount times.
//
// Its animator (MakeAndroidRateUsController, game time) has "Rate_Us_Opening" (the card pops in,
// then "Rate_Us_Shown" holds it) and "Rate_Us_Ending" (the card shrinks away), with the float
// parameter "Direction" (default 1) as the speed multiplier of both.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "ui/overlays/AndroidRateUs.h"

namespace game {

inline constexpr int kRateUsMaxShowCount = 3;
inline constexpr float kRateUsOpeningSeconds = 0.35f;
inline constexpr float kRateUsEndingSeconds = 0.25f;

std::shared_ptr<const engine::AnimatorController> MakeAndroidRateUsController();
AndroidRateUs& BuildAndroidRateUsOverlay(engine::Transform& parent);

}  // namespace game
