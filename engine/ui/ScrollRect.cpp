/*
 * Turns drags and normalized positions into a new anchored position for the content. Both routes
 * end in MoveContentTo, which applies the clamp and raises OnValueChanged. Positions are measured
 * in the viewport's local space but written in the content's parent space, and ConvertVector
 * bridges the two. A drag records where the pointer and the content started, and later drag events
 * work from those two values instead of adding up small steps.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// A vector of `from`'s local space in `to`'s local space (world space when `to` is null).
Vector2 ConvertVector(const Transform& from, const Transform* to, Vector2 v) {
    const Vector3 world = from.TransformVector(Vector3(v));
    const Vector3 out = to ? to->InverseTransformVector(world) : world;
    return Vector2(out.x, out.y);
}
}  // namespace

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return *v;
    return RectTransform::Require(gameObject());
}

// Takes the axis-aligned box around the content's corners after converting them, so content
// rotated against the viewport gets a box larger than itself. Without content the result is an
// empty Rect.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = _content.Get();
    if (!content) return {};
    const Transform& view = Viewport().transform();
    const auto corners = content->WorldCorners();
    // Starting from inverted infinities lets the first corner replace both limits.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& c : corners) {
        const Vector3 p = view.InverseTransformPoint(c);
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!_content) return Vector2::zero;
    const Rect view = Viewport().rect();
    const Rect bounds = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float free = bounds.size()[axis] - view.size()[axis];
        // With a view of 0..100 and content 300 wide starting at -50, free is 200 and the result
        // is 50 / 200 = 0.25. The guard also keeps a zero free length out of the division.
        out[axis] = free > 0.0f ? (view.min()[axis] - bounds.min()[axis]) / free : 0.0f;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Rect view = Viewport().rect();
    const Rect bounds = ContentBounds();
    Vector2 shift;  // viewport space
    for (int axis = 0; axis < 2; ++axis) {
        const float free = bounds.size()[axis] - view.size()[axis];
        if (free <= 0.0f) continue;
        const float p =
            _movementType == MovementType::Clamped ? Mathf::Clamp01(position[axis]) : position[axis];
        // Inverse of NormalizedPosition: the content's low edge belongs at view min - p * free.
        // With a view of 0..100, content 300 wide starting at -50 and p = 0.5, the target is -100
        // and the shift -50.
        shift[axis] = (view.min()[axis] - p * free) - bounds.min()[axis];
    }
    const Transform* parent = content->transform().Parent();
    MoveContentTo(content->AnchoredPosition() + ConvertVector(Viewport().transform(), parent, shift));
}

void ScrollRect::MoveContentTo(Vector2 anchoredPosition) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Vector2 before = content->AnchoredPosition();
    const Transform* parent = content->transform().Parent();
    if (_movementType == MovementType::Clamped) {
        const Rect view = Viewport().rect();
        const Rect size = ContentBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (size.size()[axis] <= view.size()[axis]) anchoredPosition[axis] = before[axis];
        // The content has to be placed before it can be clamped, because the bounds measured next
        // depend on its new position.
        content->SetAnchoredPosition(anchoredPosition);
        const Rect bounds = ContentBounds();
        Vector2 fix;  // viewport space
        for (int axis = 0; axis < 2; ++axis) {
            if (bounds.size()[axis] <= view.size()[axis]) continue;
            // Content larger than the view can leave a gap at one end only. For a view of 0..100,
            // content at 20..320 is moved by -20, and content at -250..50 by +50.
            if (bounds.min()[axis] > view.min()[axis])
                fix[axis] = view.min()[axis] - bounds.min()[axis];
            else if (bounds.max()[axis] < view.max()[axis])
                fix[axis] = view.max()[axis] - bounds.max()[axis];
        }
        if (fix != Vector2::zero)
            content->SetAnchoredPosition(anchoredPosition +
                                         ConvertVector(Viewport().transform(), parent, fix));
    } else {
        content->SetAnchoredPosition(anchoredPosition);
    }
    // Compared with the position before the move, so a drag that the clamp cancels completely
    // raises nothing. Listeners get the position after clamping.
    if (content->AnchoredPosition() != before) OnValueChanged.Invoke(NormalizedPosition());
}

// Returns false when the screen point cannot be converted; the drag handlers then leave their
// state and the content alone.
bool ScrollRect::ViewportPoint(Vector2 screenPoint, Vector2& local) const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        Viewport(), screenPoint, canvas ? canvas->EventCamera() : nullptr, local);
}

void ScrollRect::OnBeginDrag(const PointerEventPtr& eventData) {
    RectTransform* content = _content.Get();
    // A second finger is ignored while a drag is running, so it cannot replace the first one's
    // start values.
    if (!content || _dragging) return;
    // From where the finger went down, so the movement before the drag began is not lost.
    if (!ViewportPoint(eventData->pressPosition, _pointerStart)) return;
    _contentStart = content->AnchoredPosition();
    _dragPointer = eventData->pointerId;
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventPtr& eventData) {
    RectTransform* content = _content.Get();
    if (!content || !_dragging || eventData->pointerId != _dragPointer) return;
    Vector2 local;
    if (!ViewportPoint(eventData->position, local)) return;
    // Measured from the press point each time: a pointer that went from 10 to 35 moves content
    // that started at 100 to 125 when both spaces have the same scale and orientation.
    Vector2 offset =
        ConvertVector(Viewport().transform(), content->transform().Parent(), local - _pointerStart);
    // Masked after the conversion, so the switches refer to the axes of the content's parent.
    if (!_horizontal) offset.x = 0.0f;
    if (!_vertical) offset.y = 0.0f;
    MoveContentTo(_contentStart + offset);
}

void ScrollRect::OnEndDrag(const PointerEventPtr& eventData) {
    // Another finger being lifted does not end the drag.
    if (eventData->pointerId == _dragPointer) _dragging = false;
}

}  // namespace engine
