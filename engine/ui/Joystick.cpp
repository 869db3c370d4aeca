/*
 * Turns one finger's press, drags and lift into a direction vector and a handle position. A press
 * claims the joystick by storing its pointer id, which the drag and up handlers compare before
 * acting; -1 means free. Steer recomputes the input from the finger's current position instead of
 * adding up movements, and Release undoes what the press changed.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Joystick::SetDeadZone(float deadZone) {
    if (!(deadZone >= 0.0f && deadZone <= 1.0f)) {
        log::Warn("joystick '{}': dead zone {} is outside 0..1; clamped", gameObject().Name(), deadZone);
        deadZone = std::isnan(deadZone) ? 0.0f : Mathf::Clamp01(deadZone);
    }
    _deadZone = deadZone;
}

void Joystick::SetHandleRange(float range) {
    if (!(std::isfinite(range) && range >= 0.0f)) {
        log::Error("joystick '{}': handle range {} is not a non-negative number; kept {}",
                   gameObject().Name(), range, _handleRange);
        return;
    }
    _handleRange = range;
}

RectTransform& Joystick::Background() const {
    if (RectTransform* b = _background.Get()) return *b;
    return RectTransform::Require(gameObject());
}

bool Joystick::LocalPoint(const PointerEvent& eventData, Vector2& local) const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        Background(), eventData.position, canvas ? canvas->EventCamera() : nullptr, local);
}

void Joystick::OnPointerDown(const PointerEventPtr& eventData) {
    if (_pointerId != -1) return;
    _pointerId = eventData->pointerId;
    RectTransform& background = Background();
    // Recorded in both modes, so Release has a home to restore even if the mode becomes Floating
    // during the press.
    _backgroundHome = background.AnchoredPosition();
    Vector2 local;
    if (_mode == Mode::Floating && LocalPoint(*eventData, local)) {
        // The offset is in the background's own space but the anchored position is in its
        // parent's, so it is converted through world space. For an unrotated background scaled by
        // 2, a local offset of 10 moves it by 20.
        const Vector3 world =
            background.transform().TransformVector(Vector3(local - background.rect().center()));
        const Transform* parent = background.transform().Parent();
        const Vector3 shift = parent ? parent->InverseTransformVector(world) : world;
        background.SetAnchoredPosition(_backgroundHome + Vector2(shift.x, shift.y));
    }
    // The point is measured again after the move, so a floating press starts near zero input.
    Steer(*eventData);
}

void Joystick::OnDrag(const PointerEventPtr& eventData) {
    if (eventData->pointerId == _pointerId) Steer(*eventData);
}

void Joystick::OnPointerUp(const PointerEventPtr& eventData) {
    if (eventData->pointerId == _pointerId) Release();
}

void Joystick::Steer(const PointerEvent& eventData) {
    Vector2 local;
    // Without a point on the plane, the last input and handle position stay.
    if (!LocalPoint(eventData, local)) return;
    const Rect r = Background().rect();
    const Vector2 half = r.size() * 0.5f;
    const Vector2 offset = local - r.center();
    // On a 200 by 100 background an offset of (50, 25) gives (0.5, 0.5). An axis without size
    // gives 0 and avoids the division.
    Vector2 input(half.x > 0.0f ? offset.x / half.x : 0.0f, half.y > 0.0f ? offset.y / half.y : 0.0f);
    const float magnitude = input.Magnitude();
    // Input past the dead zone is not rescaled: with 0.2, a magnitude of 0.2 gives 0 but 0.3 stays
    // 0.3.
    if (magnitude <= _deadZone)
        input = Vector2::zero;
    else if (magnitude > 1.0f)
        input = input / magnitude;
    _input = input;
    if (RectTransform* handle = _handle.Get())
        handle->SetAnchoredPosition(Vector2::Scale(input, half) * _handleRange);
}

void Joystick::Release() {
    // Disabling an idle joystick must stop here, or a floating background would jump to an old or
    // never recorded home.
    if (_pointerId == -1 && _input == Vector2::zero) return;
    _pointerId = -1;
    _input = Vector2::zero;
    if (RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(Vector2::zero);
    // No RectTransform is added here: this also runs while the object is being destroyed.
    RectTransform* background = _background ? _background.Get() : gameObject().GetComponent<RectTransform>();
    if (_mode == Mode::Floating && background) background->SetAnchoredPosition(_backgroundHome);
}

}  // namespace engine
