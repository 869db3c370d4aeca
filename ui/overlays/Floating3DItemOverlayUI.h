#pragma once
// Base of the overlays that own one floating 3D balloon (the key balloon, the two prize
// balloons). They sit below the floating-area keeper's overlays parent. They hold no balloon yet:
// opening and closing only show and hide the overlay's object.

#include "ui/overlays/EmptyOverlayUI.h"

namespace game {

class Floating3DItemOverlayUI : public EmptyOverlayUI {
protected:
    Floating3DItemOverlayUI() = default;
};

}  // namespace game
