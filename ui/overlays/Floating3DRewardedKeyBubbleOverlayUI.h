#pragma once
// The overlay of the key balloon (Floating3DRewardedKeyOverlayUI), which the keys manager opens,
// resets and pops. It holds no balloon yet: ResetBubble has nothing to reset and PopIfNotPopped,
// having nothing to pop, answers false (so the keys manager goes on at once).

#include "ui/overlays/Floating3DItemOverlayUI.h"

namespace game {

class Floating3DRewardedKeyBubbleOverlayUI final : public Floating3DItemOverlayUI {
public:
    void ResetBubble() {}
    // Pops the balloon as an automatic pop when the player has not popped it; true when it did.
    bool PopIfNotPopped() { return false; }
};

}  // namespace game
