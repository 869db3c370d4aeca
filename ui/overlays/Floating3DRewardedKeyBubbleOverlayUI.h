#pragma once
// The overlay of the key balloon (Floating3DRewardedKeyOverlayUI), which the keys manager opens,
// resets and pops.
//
// - ResetBubble(): resets the key balloon (floating again, key shown, flags cleared).
// - PopIfNotPopped(): when the balloon has not popped since its last reset, pops it as an
//   automatic pop (Pop(false), "DuringLevel" 0) and answers true; otherwise false and nothing is
//   sent. Without a balloon it answers false.

#include "ui/overlays/Floating3DItemOverlayUI.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleUIElement.h"

namespace game {

class Floating3DRewardedKeyBubbleOverlayUI final : public Floating3DItemOverlayUI {
public:
    void ResetBubble();
    bool PopIfNotPopped();

    engine::Ref<Floating3DRewardedKeyBubbleUIElement> KeyBalloon() const;

protected:
    engine::Ref<Floating3DItemOverlayUIElement> BuildDefaultElement() override;
};

}  // namespace game
