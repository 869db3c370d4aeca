#pragma once
// Scene content of the second-chance popup: the popup object (a dimmed background that takes
// every touch), built inactive and registered as PopupTypes::HeavenRewardedOptionPopup, and its
// default body template: a rounded card with "Second chance?", a countdown bar that empties, the
// accent "Try again" button with a small video mark and a quiet "No thanks".
//
// The body's animator runs in unscaled time: "Opening" grows the card in and raises
// "OnEnableFinished"; "Countdown" empties the bar over kSecondChanceCountdownSeconds and raises
// "CountdownEnded"; "Close" shrinks the card.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "ui/popups/RewardedOptionPopupUI.h"

namespace game {

inline constexpr float kSecondChanceOpeningSeconds = 0.3f;
inline constexpr float kSecondChanceCountdownSeconds = 5.0f;

std::shared_ptr<const engine::AnimatorController> MakeSecondChanceBodyController();
engine::Prefab MakeSecondChanceBodyPrefab();
RewardedOptionPopupUI& BuildRewardedOptionPopup(engine::Transform& parent);

}  // namespace game
