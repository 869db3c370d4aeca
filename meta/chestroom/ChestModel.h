#pragma once
// Scene content of the chest room's chests, built in code: a rounded wooden chest with gold bands
// and a gold lock, whose lid swings open on a hinge at the back; inside, a warm glow and a heap of
// coins (or gems, for a chest that pays secondary money) that rises as the lid opens; above it a
// money label (a white pill with the amount, world-space text) that pops up with the opening. The
// rewarded chest is royal blue with a white "video" badge over its lid.
//
// The chest's origin is the middle of its bottom; it is about 1.1 wide, 1 tall and 0.8 deep, and
// faces -z. Its box collider covers it, so a tap anywhere on it reaches the chest component.
//
// Animator (unscaled time: the room runs while the game is frozen): "Closed" (default: lid shut,
// heap sunk, label hidden), "Open" (on the trigger "Open", 0.7 s: the lid swings up, the heap
// rises, the label pops; its last frame sends "Opened" to the chest's relay), then "Opened" (held).
// A room that hides and shows again starts its chests over in "Closed".

#include "engine/core/Transform.h"
#include "meta/chestroom/ChestBehaviour.h"
#include "meta/chestroom/RewardedChestBehaviour.h"

namespace game {

inline constexpr float kChestOpenSeconds = 0.7f;

ChestBehaviour& BuildKeyChest(engine::Transform& parent, const std::string& name, bool primaryMoney);
RewardedChestBehaviour& BuildRewardedChest(engine::Transform& parent, const std::string& name);

}  // namespace game
