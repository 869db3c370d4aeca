#pragma once
// The overlays of the game (level helpers any number of which may be open together), by the key
// each overlay registers under with UIManager. Values 7 and 8 name overlays without a screen in
// this build.

#include <cstdint>

namespace game {

enum class OverlayTypes : std::int32_t {
    Floating3DRewardedPrimaryMoneyOverlayUI = 0,
    Floating3DRewardedKeyOverlayUI = 1,
    KeySlotsRect3DOverlayUI = 2,
    AndroidRateUsOverlayUI = 3,
    MiniGameDescriptionOverlayUI = 4,
    TutorialHandOverlayUI = 5,
    Floating3DRewardedSecondaryMoneyOverlayUI = 6,
    HeavenShopMetaOverlayUI = 7,
    HellShopMetaOverlayUI = 8,
};

}  // namespace game
