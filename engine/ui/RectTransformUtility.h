#pragma once
// Conversions between screen points and UI rectangles, for hit testing and for controls that
// follow the finger.
//
// `camera` is the event camera of the element's canvas (Canvas::EventCamera()): nullptr for a
// screen overlay canvas, whose world space is screen pixels (a screen point (x, y) is the world
// line through (x, y) along z); otherwise the screen point becomes that camera's ray.
// The point on the element is where that line or ray meets the element's plane (its Transform's
// x-y plane), so rotated and scaled elements convert exactly. A ray parallel to the plane, a plane
// behind the camera, or an element with a zero scale has no such point: the calls return false.
// Screen points are pixels, origin bottom-left.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
    // The world point on `rect`'s plane under `screenPoint`.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in `rect`'s local space (the space of rect()).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // True when `screenPoint` falls inside rect() (min edges inside, max edges outside).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);

    // The way back: a world point, or a point of `rect`'s local space, on the screen.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    static Vector2 LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint,
                                           const Camera* camera);
    // The screen rectangle bounding `rect`'s four corners.
    static Rect ScreenRect(const RectTransform& rect, const Camera* camera);
};

}  // namespace engine
