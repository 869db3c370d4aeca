#pragma once
// The default content of the key slots overlay, built in code: three round sockets in a row at
// the top centre of the floating area, just below the heads-up panel's top bar, each with a gold
// key that shows when the slot is filled, and one flying key model per slot (hidden at rest).
// Sizes are reference pixels (see ui/overlays/Floating3DBalloonBuilder.h); everything is on the
// UI layer that the overlay camera draws.

namespace game {

class KeySlotsRect3DOverlayUI;

inline constexpr float kKeySlotSize = 76.0f;
inline constexpr float kKeySlotSpacing = 88.0f;
inline constexpr float kKeySlotsTopInset = 150.0f;

void BuildKeySlots(KeySlotsRect3DOverlayUI& overlay);

}  // namespace game
