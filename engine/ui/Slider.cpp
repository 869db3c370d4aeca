/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle. Code and
 * pointer input both arrive at Set, which clamps, stops if nothing changed, and otherwise updates
 * the visuals before notifying. Pointer positions become a 0..1 fraction that is flipped for
 * reversed directions; UpdateVisuals applies the same flip, so the handle lands under the finger.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int Axis(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
}  // namespace

// The value is clamped to the new range at once, so changing both bounds can notify twice. Going
// from 0..1 to 10..20 with value 0, min first, gives 1 (the range counts as 1..10), and then max
// gives 10.
void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) {
        log::Error("slider '{}': min value {} is not finite; kept {}", gameObject().Name(), value, _minValue);
        return;
    }
    _minValue = value;
    Set(_value, true);
    // Set returns early when the value is unchanged, yet its fraction may differ: 5 in 0..10 sits
    // at 0.5, but in -10..10 at 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) {
        log::Error("slider '{}': max value {} is not finite; kept {}", gameObject().Name(), value, _maxValue);
        return;
    }
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::Clamp(float value) const {
    const float lo = Mathf::Min(_minValue, _maxValue), hi = Mathf::Max(_minValue, _maxValue);
    value = Mathf::Clamp(value, lo, hi);
    return _wholeNumbers ? Mathf::Round(value) : value;
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) {
        log::Error("slider '{}': value {} is not finite; kept {}", gameObject().Name(), value, _value);
        return;
    }
    const float clamped = Clamp(value);
    // Compared after clamping and rounding, so with whole numbers a drag from 3.1 to 3.4 stays at
    // 3 and is silent.
    if (clamped == _value) return;
    _value = clamped;
    UpdateVisuals();
    if (notify) OnValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    // Also works for a backwards range: 2.5 between min 10 and max 0 gives 0.75.
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float normalized) {
    if (!std::isfinite(normalized)) {
        log::Error("slider '{}': normalized value {} is not finite; skipped", gameObject().Name(),
                   normalized);
        return;
    }
    // For a range of 10..20, 0.25 becomes 12.5, or 12 with whole numbers.
    SetValue(Mathf::Lerp(_minValue, _maxValue, normalized));
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventPtr& eventData) {
    Selectable::OnPointerDown(eventData);
    // The base method returns nothing about whether it accepted the press, so the check is
    // repeated here.
    if (IsInteractable()) SetFromPointer(*eventData);
}

void Slider::OnDrag(const PointerEventPtr& eventData) {
    // Checked on each drag event, so a slider disabled in mid-drag stops following the finger.
    if (IsInteractable()) SetFromPointer(*eventData);
}

void Slider::SetFromPointer(const PointerEvent& eventData) {
    const RectTransform& area = RectTransform::Require(gameObject());
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            area, eventData.position, canvas ? canvas->EventCamera() : nullptr, local))
        return;
    const Rect r = area.rect();
    const int axis = Axis(_direction);
    float t = axis == 0 ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x)
                        : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
    // For RightToLeft, a press 20% from the left edge gives 0.8.
    if (Reversed(_direction)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Axis(_direction);
    const bool reversed = Reversed(_direction);
    if (RectTransform* fill = _fillRect.Get()) {
        // Only the slider's axis departs from 0..1. With n = 0.3 the fill spans 0..0.3, or 0.7..1
        // when reversed.
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        if (reversed)
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        // Starts from the current anchors so that those across the slider's axis are kept.
        Vector2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

}  // namespace engine
