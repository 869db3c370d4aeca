/*
 * Places the overlay's anchored 3D children by reading the floating area's two corners once and
 * passing the same pair to each element, so all of them are laid out against one consistent area.
 */
#include "ui/overlays/Rect3DOverlayUI.h"

#include "engine/core/GameObject.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "ui/overlays/Rect3DOverlayUIElement.h"

namespace game {

void Rect3DOverlayUI::UpdateRectTransforms() {
    const engine::Vector3 topLeft = Floating3DItemOverlayUIsHandler::ViewportTopLeft();
    const engine::Vector3 bottomRight = Floating3DItemOverlayUIsHandler::ViewportBottomRight();
    for (Rect3DOverlayUIElement* element : gameObject().GetComponentsInChildren<Rect3DOverlayUIElement>(true))
        element->UpdatePositionInWorldRect(topLeft, bottomRight);
}

void Rect3DOverlayUI::OnBeforeOpen(const std::any&) {
    UpdateRectTransforms();
}

}  // namespace game
