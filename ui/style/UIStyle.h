#pragma once
// The look of the user interface in one place: the palette (white rounded cards, one aqua accent,
// the gold of the coin, the green of the gem), the text sizes (readable on a 540 x 960 portrait
// screen: body text at least 28 canvas units, numbers larger) and the reference resolution of the
// root canvas.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace game::ui_style {

inline const engine::Vector2 kReferenceResolution{540.0f, 960.0f};

// Palette.
inline const engine::Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kShadow{0.05f, 0.10f, 0.18f, 0.16f};
inline const engine::Color kAccent{0.11f, 0.68f, 0.86f, 1.0f};  // aqua: the one action colour
inline const engine::Color kAccentDark{0.06f, 0.47f, 0.63f, 1.0f};
inline const engine::Color kInk{0.14f, 0.19f, 0.27f, 1.0f};  // text on cards
inline const engine::Color kInkOnAccent{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kCoinGold{1.0f, 0.78f, 0.18f, 1.0f};
inline const engine::Color kCoinRim{0.86f, 0.58f, 0.05f, 1.0f};
inline const engine::Color kCoinShine{1.0f, 0.93f, 0.62f, 1.0f};
inline const engine::Color kGem{0.20f, 0.78f, 0.45f, 1.0f};
inline const engine::Color kGemDark{0.10f, 0.55f, 0.30f, 1.0f};
inline const engine::Color kGemShine{0.70f, 0.97f, 0.80f, 1.0f};
inline const engine::Color kSuccess{0.20f, 0.76f, 0.47f, 1.0f};
inline const engine::Color kDim{0.03f, 0.06f, 0.12f, 0.55f};  // behind popups
inline const engine::Color kToast{0.12f, 0.16f, 0.23f, 0.92f};

// Text sizes (canvas units).
constexpr int kBodyText = 30;
constexpr int kCaptionText = 32;
constexpr int kNumberText = 36;
constexpr int kTitleText = 72;
constexpr int kLineText = 40;

// Corner radii and the soft shadow under cards.
constexpr float kCardRadius = 36.0f;
constexpr float kPillRadius = 30.0f;
constexpr float kShadowDrop = 6.0f;

}  // namespace game::ui_style
