#pragma once
// Hit testing of UI graphics under a screen point, front to back.
//
// Canvases are tried in Canvas::RootCanvasesFrontToBack() order; inside a canvas the graphics in
// reverse hierarchy order (later siblings and children first). A graphic is hit when it is active
// and enabled, a raycast target, inside no disabled canvas and no CanvasGroup that blocks no
// raycasts, and the point falls inside its rectangle as seen through its canvas's event camera
// (a camera or world canvas is only hit inside its camera's pixel rect; a world canvas without any
// camera is not hit). The first hit wins.

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

struct GraphicRaycast {
    static bool Raycast(Vector2 screenPosition, RaycastResult& result);
};

}  // namespace engine
