#pragma once
// Base of every mini-game's input manager. It sits on the input surface beside an
// InputEventHandler, listens to its down, drag and up events and routes them by finger to six
// hooks; subclasses implement the hooks and never see raw pointer callbacks.
//
// One finger, the routed finger (_touchingInputID, -1 when none), drives the tool:
//
//   Single-finger mode (MultiTouchSupport false)
//     down  no routed finger: OnObjectSelected(event), then the finger becomes routed (so the
//           hook still reads -1); otherwise ignored.
//     drag  the routed finger: OnObjectDragged; others ignored.
//     up    the routed finger: it is unrouted (-1), then OnObjectReleased; others ignored.
//   Multi-touch mode (MultiTouchSupport true)
//     down  the finger joins _touchIDlist (press order); with no routed finger it becomes routed;
//           the routed finger's down calls OnObjectSelected. A second finger only joins the list.
//     drag  the routed finger: OnObjectDragged; any other: OnMultitouchOtherFingersDragged.
//     up    another finger: it leaves the list, no hook. The routed finger: it leaves the list;
//           when fingers remain, the one down longest becomes routed and OnFingerChanged(event,
//           its id) runs (no release); when none remain, -1 and OnObjectReleased.
// Every event is stored in _lastData before routing.
//
// Lifecycle
// - Awake looks up the InputEventHandler on the same object (an error is logged without one,
//   and the component then routes nothing). Start subscribes to its three events and calls
//   ActivateController; a subclass that overrides Awake or Start calls the base version.
// - ActivateController enables the handler and calls InitOnActivate, where the subclass picks
//   MultiTouchSupport and resets its own state. DeactivateController disables the handler: the
//   event system then delivers nothing to the surface, so no hook runs.
// - Deactivation does not touch the routing: a finger held through a deactivation and the next
//   activation goes on as the routed finger (its drags and its up reach the hooks again). A
//   finger that lifts while the surface is off sends no up, so activation drops, without a hook,
//   the fingers that are no longer among the touches (a kept id would make the surface ignore
//   every later press in single-finger mode).
// - A down for a finger already in the list (possible only when an up was lost) does not add it
//   twice.

#include <vector>

#include "core/input/InputEventHandler.h"
#include "core/input/PointerEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerInputBase : public engine::Component {
public:
    bool MultiTouchSupport = false;

    virtual void ActivateController();
    virtual void DeactivateController();

    int TouchingInputID() const { return _touchingInputID; }
    const std::vector<int>& TouchIDList() const { return _touchIDlist; }
    const PointerEventPtr& LastData() const { return _lastData; }
    const engine::Ref<InputEventHandler>& InputHandler() const { return inputEventHandler; }

protected:
    PlayerInputBase() = default;

    void Awake() override;
    void Start() override;

    virtual void OnMultitouchOtherFingersDragged(const PointerEventPtr& eventData) = 0;
    virtual void OnObjectDragged(const PointerEventPtr& eventData) = 0;
    virtual void OnObjectSelected(const PointerEventPtr& eventData) = 0;
    virtual void OnObjectReleased(const PointerEventPtr& eventData) = 0;
    virtual void OnFingerChanged(const PointerEventPtr& oldFingerData, int newFingerID) = 0;
    virtual void InitOnActivate() = 0;

    engine::Ref<InputEventHandler> inputEventHandler;
    int _touchingInputID = -1;
    std::vector<int> _touchIDlist;
    PointerEventPtr _lastData;

private:
    // Forgets the routed and listed fingers that are no longer touching the screen.
    void DropLiftedFingers();
    void OnPointerDown(const PointerEventPtr& eventData);
    void OnPointerDrag(const PointerEventPtr& eventData);
    void OnPointerUp(const PointerEventPtr& eventData);
};

}  // namespace game
