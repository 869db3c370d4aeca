#pragma once
// A scroll view: a finger dragging over it moves Content() inside Viewport() (default: the scroll
// view's own rectangle) along the enabled axes (Horizontal(), Vertical(), both on by default).
//
// - The drag moves the content by the finger's movement since it went down (its press position),
//   converted into the content's parent space, so content follows the finger exactly. It is driven through
//   the content's anchored position.
// - movementType(): Clamped (the default) keeps the content covering the viewport on each axis
//   where it is larger than the viewport; Unrestricted does not limit it. An axis on which the
//   content is not larger than the viewport does not scroll in Clamped mode. There is no elastic
//   overshoot and no inertia: the content stops when the finger does.
// - NormalizedPosition(): per axis, 0 when the content's left (bottom) edge is at the viewport's
//   left (bottom) edge and 1 when its right (top) edge is at the viewport's right (top) edge;
//   0 on an axis where the content is not larger than the viewport. SetNormalizedPosition moves
//   the content there (a value outside 0..1 is clamped in Clamped mode).
// - OnValueChanged(normalizedPosition) is raised whenever the scroll view moved the content.
// - Buttons inside: the drag goes to the scroll view (the nearest drag handler above the button),
//   and when it begins the button's press is released without a click (see EventSystem.h).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = Ref<RectTransform>(content); }
    // The viewport; the scroll view's own RectTransform when none was set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = Ref<RectTransform>(viewport); }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    UIEvent<Vector2> OnValueChanged;

    void OnBeginDrag(const PointerEventPtr& eventData) override;
    void OnDrag(const PointerEventPtr& eventData) override;
    void OnEndDrag(const PointerEventPtr& eventData) override;

private:
    // The content's bounds in the viewport's local space.
    Rect ContentBounds() const;
    // Moves the content to `anchoredPosition`, clamps, and notifies if it moved.
    void MoveContentTo(Vector2 anchoredPosition);
    bool ViewportPoint(Vector2 screenPoint, Vector2& local) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    bool _dragging = false;
    int _dragPointer = -1;
    Vector2 _pointerStart;  // viewport space
    Vector2 _contentStart;  // content anchored position
};

}  // namespace engine
