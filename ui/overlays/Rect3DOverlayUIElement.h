#pragma once
// A 3D object anchored to the floating area (Floating3DItemOverlayUIsHandler) the way a layout
// anchors a rectangle to the screen.
//
// UpdatePositionInWorldRect(topLeft, bottomRight), with s = (Rect.width, Rect.height):
//   x = lerp(topLeft.x, bottomRight.x, Anchor.x), y = lerp(bottomRight.y, topLeft.y, Anchor.y),
//   z = the element's current world z; the world position becomes
//   (x, y, z) + (s.x (0.5 - Pivot.x), s.y (0.5 - Pivot.y), 0) + (Rect.x, Rect.y, 0).
// Anchor (0, 0) is the area's bottom-left corner and (1, 1) its top-right; the pivot is the point
// of the element's own rectangle that sits on the anchor; Rect.x and Rect.y are a world offset.
//
// Editor-set fields (scene builder code): RectTransform, Anchor, Pivot (each 0.5 by default,
// the rectangle 0, 0, 1, 1).

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class Rect3DOverlayUIElement : public engine::Component {
public:
    static constexpr engine::Vector2 HalfVector{0.5f, 0.5f};

    engine::Rect RectTransform{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Vector2 Anchor = HalfVector;
    engine::Vector2 Pivot = HalfVector;

    void UpdatePositionInWorldRect(engine::Vector3 topLeftCorner, engine::Vector3 bottomRightCorner);
};

}  // namespace game
