#pragma once
// The overlay of a prize balloon, registered as Floating3DRewardedPrimaryMoneyOverlayUI or
// Floating3DRewardedSecondaryMoneyOverlayUI (its type is scene data). GameManager opens it when a
// level's front offer is over and the level shows that money bubble, and closes it when the
// mini-game ends. It holds no balloon yet.

#include "ui/overlays/Floating3DItemOverlayUI.h"

namespace game {

class Floating3DRewardedMoneyBubbleOverlayUI final : public Floating3DItemOverlayUI {};

}  // namespace game
