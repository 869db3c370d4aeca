/*
 * Narrows the base overlay's balloon to the key type and forwards reset and pop to it, skipping
 * both when there is none.
 */
#include "ui/overlays/Floating3DRewardedKeyBubbleOverlayUI.h"

#include "ui/overlays/Floating3DBalloonBuilder.h"

namespace game {

engine::Ref<Floating3DRewardedKeyBubbleUIElement> Floating3DRewardedKeyBubbleOverlayUI::KeyBalloon() const {
    // The base holds its balloon by the general element type, so the callers here test the cast
    // result before using it.
    return Element().As<Floating3DRewardedKeyBubbleUIElement>();
}

void Floating3DRewardedKeyBubbleOverlayUI::ResetBubble() {
    if (auto balloon = KeyBalloon()) balloon->ResetBubble();
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped() {
    auto balloon = KeyBalloon();
    if (!balloon || balloon->IsPopped()) return false;
    balloon->Pop(false);
    return true;
}

engine::Ref<Floating3DItemOverlayUIElement> Floating3DRewardedKeyBubbleOverlayUI::BuildDefaultElement() {
    return engine::Ref<Floating3DItemOverlayUIElement>(BuildKeyBalloon(transform()));
}

}  // namespace game
