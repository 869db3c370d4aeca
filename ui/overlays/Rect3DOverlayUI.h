#pragma once
// Base of overlays whose content is 3D objects anchored to the floating area: UpdateRectTransforms
// places every Rect3DOverlayUIElement below the overlay (inactive ones included) between the
// area's corners (Floating3DItemOverlayUIsHandler::ViewportTopLeft / ViewportBottomRight). Opening
// re-anchors them, so they follow the area after a resolution change.

#include "ui/manager/OverlayUI.h"

namespace game {

class Rect3DOverlayUI : public OverlayUI {
public:
    virtual void UpdateRectTransforms();

protected:
    Rect3DOverlayUI() = default;

    void OnInitialize() override {}
    void OnBeforeOpen(const std::any& parameters) override;
};

}  // namespace game
