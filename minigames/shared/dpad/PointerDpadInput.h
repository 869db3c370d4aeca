#pragma once
// The floating d-pad fed by the input surface's own pointer-down, drag and pointer-up callbacks
// (the pointer style): it keeps its own list of held pointers, and PlayerInputBase's finger hooks
// are empty. FloatingDpad.h has the state and its rules. A PointerEvent stands for one finger for
// the whole press, so pointers are compared by identity.
//
// - Start: the PlayerInputBase start step; released (no pointer steers).
// - Pointer down e at p: with no pointer held, the centre goes under the finger, OnSelected(
//   (delta.x, delta.y, 0)) is raised, e steers and is appended to Touches. A later pointer is only
//   appended, and only with multi-touch: it does not steer. currentDeltaRatio is not reset by a
//   press: the ratio restarts at zero with the first drag.
// - Drag of the steering pointer (while any is held): the drag step, then
//   OnDragging((ratio.x, ratio.y, 0)). Other pointers' drags are ignored.
// - Pointer up e: e leaves Touches. With none left: the ratio is remembered, OnRelease(), nothing
//   steers. Otherwise, with multi-touch and e the steering pointer (a hand-over): the first pointer
//   left in Touches steers on from the same ratio (the centre is placed under it accordingly); no
//   event is raised, so the tool holds its target until the new finger moves. Any other up
//   changes nothing.
//   Without multi-touch a second finger is never in Touches; lifting it after the first finger
//   finds the list empty and raises OnRelease once more, which every listener treats as a
//   release again (harmless).
//
// The radius is the screen width times the settings' fraction (a fifth for every member), taken
// when the component is made. Members are configured subclasses (the tyre, glass and phone inputs).

#include <vector>

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/dpad/FloatingDpad.h"

namespace game {

class PointerDpadInput : public PlayerInputBase {
public:
    engine::Event<const engine::Vector3&> OnDragging;
    engine::Event<const engine::Vector3&> OnSelected;
    engine::Event<> OnRelease;

    // Pointers held on the surface, in the order they went down.
    std::vector<PointerEventPtr> Touches;
    // The pointer that steers, or null.
    PointerEventPtr CurrentActiveTouch;

    engine::Vector2 CurrentDeltaRatio() const { return _dpad.currentDeltaRatio; }
    bool IsReleased() const { return _isReleased; }
    const FloatingDpad& Dpad() const { return _dpad; }

protected:
    explicit PointerDpadInput(const DpadSettings& settings) : _dpad(settings) {}

    void Start() override;

    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) final {}
    void OnObjectDragged(const PointerEventPtr&) final {}
    void OnObjectSelected(const PointerEventPtr&) final {}
    void OnObjectReleased(const PointerEventPtr&) final {}
    void OnFingerChanged(const PointerEventPtr&, int) final {}
    void InitOnActivate() final { MultiTouchSupport = _dpad.Settings().multiTouch; }

private:
    void OnPointerDown(const PointerEventPtr& e);
    void OnDrag(const PointerEventPtr& e);
    void OnPointerUp(const PointerEventPtr& e);
    bool Holds(const PointerEventPtr& e) const;

    FloatingDpad _dpad;
    bool _isReleased = true;
};

}  // namespace game
