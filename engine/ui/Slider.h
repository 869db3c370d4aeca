#pragma once
// A slider: a value between MinValue() and MaxValue() (defaults 0 and 1), set by code or by a
// finger pressing and dragging along it while it is interactable.
//
// - SetValue clamps to the range (and rounds to the nearest whole number, halves to even, with
//   WholeNumbers()), then raises OnValueChanged(value) if the value changed. SetValueWithoutNotify
//   does the same silently. Changing the range or WholeNumbers re-clamps the value (and notifies).
//   A value or bound that is not finite is logged and skipped. A range given backwards (min > max)
//   clamps between the two; NormalizedValue() is 0 when they are equal.
// - Pointer: the press point and every drag point are mapped onto the slider's own rectangle along
//   direction() (its canvas's event camera converts the screen point); the position along it is the
//   normalised value. The value jumps to the finger (no grab offset on the handle).
// - Visuals: FillRect() (optional) is anchored to cover the filled part of its parent (anchors
//   0..n along the direction, 0..1 across), HandleRect() (optional) is anchored at n along the
//   direction; both follow every value change.

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider final : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    UIEvent<float> OnValueChanged;

    void OnPointerDown(const PointerEventPtr& eventData) override;
    void OnDrag(const PointerEventPtr& eventData) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void SetFromPointer(const PointerEvent& eventData);
    void UpdateVisuals();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace engine
