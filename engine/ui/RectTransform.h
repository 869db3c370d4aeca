#pragma once
// The layout rectangle of a UI element: anchors, pivot, anchored position and size delta, laid out
// inside the parent's rectangle.
//
// Design. Our Transform is a final component every object has, so RectTransform is a second
// component on the same object (RectTransform::Require adds it when missing; every UI component
// does that itself). It never owns a position of its own: the Transform's local position is the
// truth, and the anchored position is read from it. So tweens and code that move the Transform
// move the element, and the layout reads back what they did.
//
// Layout (all in the parent's local space; P is the parent's rect(), or an empty rectangle at the
// origin when the parent has no RectTransform):
//   size            = P.size * (anchorMax - anchorMin) + sizeDelta          (per axis)
//   rect()          = (-pivot * size, size)        the element's rectangle around its pivot
//   anchorReference = P.min + P.size * (anchorMin + (anchorMax - anchorMin) * pivot)
//   localPosition   = anchorReference + anchoredPosition        (x and y; z is left alone)
// A root canvas drives its own RectTransform (anchors 0, pivot 0.5, size = screen / scale) and its
// Transform (screen centre, scale factor), so the world space of an overlay canvas is screen pixels.
//
// Changes. Setting anchors, pivot or size delta keeps the element's anchored position (the
// element's rectangle moves or resizes around it, as in the familiar engine), and when the
// element's rectangle changes every child RectTransform keeps its own anchored position: its local
// position is moved to the new anchor reference, and so on down. Setting the anchored position
// moves only the element. Re-parenting through Transform::SetParent keeps what Transform keeps;
// the anchored position is then read against the new parent. rect() and the corners are computed
// on every call from the parent chain, so they are never stale.
//
// Values that are not finite are logged and skipped.

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

class RectTransform final : public Component {
public:
    // The RectTransform of `go`, added when it has none.
    static RectTransform& Require(GameObject& go);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchorMin);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchorMax);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    // The pivot's position relative to the anchor reference point.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 anchoredPosition);

    // The element's rectangle in its own local space (around the pivot).
    Rect rect() const;
    // Corners of rect(), bottom-left, top-left, top-right, bottom-right: in local space (z 0) and in
    // world space.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    // The parent's RectTransform, or nullptr.
    RectTransform* ParentRectTransform() const;

private:
    Rect ParentRect() const;
    Rect RectIn(const Rect& parentRect) const;
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    Vector2 AnchoredPositionIn(const Rect& parentRect) const;
    void PlaceAt(const Rect& parentRect, Vector2 anchoredPosition);
    // Applies a change of anchors, pivot or size delta (see "Changes" above).
    template <class F>
    void ChangeLayout(F&& change);
    void ParentRectChanged(const Rect& before, const Rect& after);
    void ChildrenFollow(const Rect& before, const Rect& after);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
