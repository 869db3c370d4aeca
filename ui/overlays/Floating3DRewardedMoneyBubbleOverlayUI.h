#pragma once
// The overlay of a prize balloon, registered as Floating3DRewardedPrimaryMoneyOverlayUI or
// Floating3DRewardedSecondaryMoneyOverlayUI (its type is scene data; the default balloon takes the
// overlay's type as its money kind). GameManager opens it when a level's front offer is over and
// the level shows that money bubble, and closes it when the mini-game ends; a paid balloon closes
// it itself at the end of its pop.

#include "ui/overlays/Floating3DItemOverlayUI.h"
#include "ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"

namespace game {

class Floating3DRewardedMoneyBubbleOverlayUI final : public Floating3DItemOverlayUI {
public:
    engine::Ref<Floating3DRewardedMoneyBubbleUIElement> MoneyBalloon() const {
        return Element().As<Floating3DRewardedMoneyBubbleUIElement>();
    }

protected:
    engine::Ref<Floating3DItemOverlayUIElement> BuildDefaultElement() override;
};

}  // namespace game
