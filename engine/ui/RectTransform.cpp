/*
 * Derives the element's rectangle and anchored position on demand from its layout values, its
 * Transform and the parent's rectangle. The helpers that take a parent rectangle let the same
 * formulas run against the old and the new one during a change. The anchor, pivot and size setters
 * go through ChangeLayout, which moves the Transform and then hands a changed rectangle to the
 * children; ChildrenFollow and ParentRectChanged call each other to carry it down the tree.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// True means the caller must return without storing the value; a stored NaN would spread into this
// element's position and its children's.
bool Refuse(const RectTransform& rt, const char* what, Vector2 v) {
    if (IsFinite(v)) return false;
    log::Error("rect transform '{}': {} ({}, {}) is not finite; skipped", rt.gameObject().Name(), what, v.x,
               v.y);
    return true;
}
}  // namespace

RectTransform& RectTransform::Require(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->rect() : Rect{};
}

// In a parent 400 wide, anchors 0.25 and 0.75 with size delta 20 give a width of 400 * 0.5 + 20 =
// 220, and pivot 0.5 puts the left edge at -110.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 size = Vector2::Scale(parentRect.size(), _anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-Vector2::Scale(_pivot, size), size);
}

// The pivot picks a point between the anchors. Anchors 0.25 and 0.75 with pivot 0.5 give 0.5,
// which is x = 0 in a parent spanning -200 to 200.
Vector2 RectTransform::AnchorReferenceIn(const Rect& parentRect) const {
    const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

Vector2 RectTransform::AnchoredPositionIn(const Rect& parentRect) const {
    const Vector3& local = transform().LocalPosition();
    return Vector2(local.x, local.y) - AnchorReferenceIn(parentRect);
}

void RectTransform::PlaceAt(const Rect& parentRect, Vector2 anchoredPosition) {
    const Vector2 xy = AnchorReferenceIn(parentRect) + anchoredPosition;
    const Vector3& local = transform().LocalPosition();
    // The comparison is exact, so only a position that is already identical skips the write.
    if (local.x == xy.x && local.y == xy.y) return;
    transform().SetLocalPosition({xy.x, xy.y, local.z});
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect());
}

Vector2 RectTransform::AnchoredPosition() const {
    return AnchoredPositionIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 anchoredPosition) {
    if (Refuse(*this, "anchored position", anchoredPosition)) return;
    PlaceAt(ParentRect(), anchoredPosition);
}

template <class F>
void RectTransform::ChangeLayout(F&& change) {
    const Rect parentRect = ParentRect();
    // This must be read before change() runs, because it depends on the anchors and pivot. Read
    // afterwards, it would absorb the change and PlaceAt would leave the element where it was.
    // Moving both anchors from 0.5 to 1 in a parent 400 wide should shift it by 200.
    const Vector2 anchored = AnchoredPositionIn(parentRect);
    const Rect before = RectIn(parentRect);
    change();
    PlaceAt(parentRect, anchored);
    ChildrenFollow(before, RectIn(parentRect));
}

void RectTransform::ParentRectChanged(const Rect& before, const Rect& after) {
    // The parent already has its new layout here, so rect() and AnchoredPosition() would use the
    // new rectangle; the old values have to come from the argument.
    const Vector2 anchored = AnchoredPositionIn(before);
    const Rect ownBefore = RectIn(before);
    PlaceAt(after, anchored);
    ChildrenFollow(ownBefore, RectIn(after));
}

void RectTransform::ChildrenFollow(const Rect& before, const Rect& after) {
    // Ends the descent early. A child whose two anchors are equal keeps its size when the parent
    // resizes, so its own children need no new positions.
    if (before == after) return;
    const auto& children = transform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (auto* child = children[i]->gameObject().GetComponent<RectTransform>())
            child->ParentRectChanged(before, after);
    }
}

void RectTransform::SetAnchorMin(Vector2 anchorMin) {
    if (Refuse(*this, "anchor min", anchorMin) || anchorMin == _anchorMin) return;
    ChangeLayout([&] { _anchorMin = anchorMin; });
}

void RectTransform::SetAnchorMax(Vector2 anchorMax) {
    if (Refuse(*this, "anchor max", anchorMax) || anchorMax == _anchorMax) return;
    ChangeLayout([&] { _anchorMax = anchorMax; });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (Refuse(*this, "pivot", pivot) || pivot == _pivot) return;
    ChangeLayout([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (Refuse(*this, "size delta", sizeDelta) || sizeDelta == _sizeDelta) return;
    ChangeLayout([&] { _sizeDelta = sizeDelta; });
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& c : corners) c = transform().TransformPoint(c);
    return corners;
}

}  // namespace engine
