/*
 * Turns an anchor, a pivot and an offset into a world position between two given corners, keeping
 * the object's depth.
 */
#include "ui/overlays/Rect3DOverlayUIElement.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(engine::Vector3 topLeftCorner,
                                                       engine::Vector3 bottomRightCorner) {
    engine::Transform& t = transform();
    const float x = engine::Mathf::LerpUnclamped(topLeftCorner.x, bottomRightCorner.x, Anchor.x);
    const float y = engine::Mathf::LerpUnclamped(bottomRightCorner.y, topLeftCorner.y, Anchor.y);
    // With width 2 and Pivot.x 0 the shift is 2 * 0.5 = 1, which puts the left edge on the anchor.
    const engine::Vector3 pivotShift(RectTransform.width * (0.5f - Pivot.x),
                                     RectTransform.height * (0.5f - Pivot.y), 0.0f);
    t.SetPosition(engine::Vector3(x, y, t.Position().z) + pivotShift +
                  engine::Vector3(RectTransform.x, RectTransform.y, 0.0f));
}

}  // namespace game
