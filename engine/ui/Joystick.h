#pragma once
// An on-screen joystick. A finger pressing on it steers; Horizontal() and Vertical() are its
// position in -1..1 and both are exactly 0 while no finger steers it.
//
// - The joystick object's rectangle catches the press. Background() (default: the joystick's own
//   RectTransform) is the base; Handle() (optional) is a child of the background anchored at its
//   centre, and is moved to show the input.
// - Input: the finger's point on the background relative to its centre, divided by the
//   background's half size per axis; a vector longer than 1 is shortened to 1; one not longer than
//   DeadZone() (0..1, default 0) is 0. The handle sits at input * half size * HandleRange()
//   (default 1).
// - mode(): Fixed leaves the background where it is; Floating moves the background's centre to the
//   press point and puts it back on release.
// - One finger steers at a time: the first one down, until it lifts; other fingers are ignored.
//   Lifting the finger, or disabling the joystick, returns the input to exactly 0.
// - Out-of-range settings are logged: the dead zone is clamped to 0..1, a negative or non-finite
//   handle range is skipped.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Joystick final : public Component,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
public:
    enum class Mode { Fixed, Floating };

    float Horizontal() const { return _input.x; }
    float Vertical() const { return _input.y; }
    Vector2 Direction() const { return _input; }

    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float deadZone);
    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float range);
    Mode mode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }
    RectTransform& Background() const;
    void SetBackground(RectTransform* background) { _background = Ref<RectTransform>(background); }
    RectTransform* Handle() const { return _handle.Get(); }
    void SetHandle(RectTransform* handle) { _handle = Ref<RectTransform>(handle); }

    void OnPointerDown(const PointerEventPtr& eventData) override;
    void OnDrag(const PointerEventPtr& eventData) override;
    void OnPointerUp(const PointerEventPtr& eventData) override;

protected:
    void OnDisable() override { Release(); }

private:
    bool LocalPoint(const PointerEvent& eventData, Vector2& local) const;
    void Steer(const PointerEvent& eventData);
    void Release();

    Vector2 _input;
    float _deadZone = 0.0f;
    float _handleRange = 1.0f;
    Mode _mode = Mode::Fixed;
    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;
    int _pointerId = -1;
    Vector2 _backgroundHome;  // the floating background's anchored position before the press
};

}  // namespace engine
