#pragma once
// The keyboard-cleaning input: it keeps its own list of the fingers that are down, each a live
// pointer record keyed by its pointer id, so a finger's delta is its movement in the current
// frame (0 when it did not move) and a still finger adds nothing to a drag.
//
// - Down (while enabled): with no finger down, OnSelected and the finger becomes the active one;
//   the finger joins the list (every finger with multi-touch, which InitOnActivate turns on).
// - Drag (while enabled, with a finger down; only the active one without multi-touch): the sum of
//   the current deltas of every finger down, in screen pixels; when it is longer than 1200 /
//   screen width, OnDragged with it divided by the screen width.
// - Up: the finger leaves the list; the last one raises OnRelease; when the active finger lifts,
//   the first remaining one becomes active.
// - DisableInput: nothing is taken any more and the list is emptied.
//
// The PlayerInputBase hooks do nothing; the component listens to its InputEventHandler's events
// itself.

#include <vector>

#include "core/input/PlayerInputBase.h"
#include "core/input/PointerEvent.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace game::keyboardcleaning {

class KC_InputManager final : public PlayerInputBase {
public:
    static constexpr float kInputMinThreshold = 1200.0f;

    engine::Event<engine::Vector2> OnDragged;
    engine::Event<> OnSelected;
    engine::Event<> OnRelease;

    void OnPointerDown(const PointerEventPtr& eventData);
    void OnDrag(const PointerEventPtr& eventData);
    void OnPointerUp(const PointerEventPtr& eventData);
    void DisableInput();

    const std::vector<PointerEventPtr>& Touches() const { return _touches; }
    const PointerEventPtr& CurrentActiveTouch() const { return _current; }
    bool InputEnabled() const { return _inputEnabled; }

protected:
    void Start() override;

    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) override {}
    void OnObjectDragged(const PointerEventPtr&) override {}
    void OnObjectSelected(const PointerEventPtr&) override {}
    void OnObjectReleased(const PointerEventPtr&) override {}
    void OnFingerChanged(const PointerEventPtr&, int) override {}
    void InitOnActivate() override { MultiTouchSupport = true; }

private:
    bool Holds(int pointerId) const;

    std::vector<PointerEventPtr> _touches;
    PointerEventPtr _current;
    engine::Vector2 _totalDragDelta;
    bool _inputEnabled = false;
};

}  // namespace game::keyboardcleaning
