#pragma once
// Scene content of the two front offers, for the mini-game templates that list them
// (MiniGameManager::SetRewardedPopups). An offer is its own screen-space canvas drawn above the
// game's screens: a dimmed background that takes every touch, and a rounded card with the title,
// the prize drawn in code (the item-pop offer shows the better tool, a brush with a shine; the
// gift-box offer a wrapped gift), a line of text, the accent "Unlock" button with a small video
// mark, and a quiet "No thanks" under it.
//
// The animator runs in unscaled time (the game stands still while an offer shows): "Opening"
// (the default state, also entered on "Start") grows the card in and fades the dim in;
// "Open" (a paid ad) lifts and grows the prize, then shrinks the card and raises "Finish";
// "Close" (declined) shrinks the card and raises "Finish". The object is built inactive.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game {

inline constexpr float kOfferOpeningSeconds = 0.3f;
inline constexpr float kOfferPaidSeconds = 0.7f;
inline constexpr float kOfferClosingSeconds = 0.25f;
// Above the game's own screens (the UI root draws at 0).
inline constexpr int kOfferSortingOrder = 20;

std::shared_ptr<const engine::AnimatorController> MakeRewardedOfferController();

// The offer of `type` (a RegularRewardedPopup for Sashimi, a MysteryRewardedPopup for Mystery),
// named "SashimiOffer" or "MysteryOffer", under `parent`.
RewardedPopupBase& BuildRewardedOffer(engine::Transform& parent, RewardedPopupBase::RewardedPopupType type);

}  // namespace game
