/*
 * Creates the default balloon under the overlay's own transform and returns it as a reference to
 * the base element.
 */
#include "ui/overlays/Floating3DRewardedMoneyBubbleOverlayUI.h"

#include "ui/overlays/Floating3DBalloonBuilder.h"

namespace game {

engine::Ref<Floating3DItemOverlayUIElement> Floating3DRewardedMoneyBubbleOverlayUI::BuildDefaultElement() {
    return engine::Ref<Floating3DItemOverlayUIElement>(BuildMoneyBalloon(transform(), OverlayType()));
}

}  // namespace game
