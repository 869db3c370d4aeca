#pragma once
// Turns the frame's touch list into pointer events on UI elements and 3D colliders.
//
// When: at FramePhase::Input, right after the InputSystem has built the touch list (this system
// creates the InputSystem before registering its own stage, so the order holds). Events come only
// from the touch list, so a replayed input script gives exactly the events of the live run.
// Created on first use (EventSystem::Current(); adding a PhysicsRaycaster does it too).
//
// Each input stage:
//   1. Canvas::ForceUpdateCanvases().
//   2. Every pointer record is brought up to date first (position, and delta = the touch's
//      movement since the previous frame, 0 when it held still), before any handler runs, so a
//      handler reading another finger's kept record sees this frame's values.
//   3. Then each touch, in the touch list's order (press order): a raycast under its position
//      (UI graphics front to back, see GraphicRaycast.h; then, only when no graphic is hit, 3D
//      colliders through the cameras' PhysicsRaycasters), then its events:
//        Began     enter (see below), then down: bubbling from the hit object to the first object
//                  with a down handler; that object becomes pointerPress (if none has a down
//                  handler, the first object with a click handler does). pointerDrag = the first
//                  object from the hit up with a drag handler.
//        Moved / Stationary
//                  enter / exit for the object now under the finger; then, only if the finger
//                  moved this frame (delta != 0) and there is a pointerDrag: begin-drag once the
//                  finger is PixelDragThreshold() pixels from its press position (default 0, so
//                  the first movement begins the drag), then drag. When a drag begins on another
//                  object than pointerPress (a scroll view around a button), pointerPress gets its
//                  up at once and loses its click.
//        Ended     up to pointerPress; click to pointerPress if the object under the finger bubbles
//                  to that same click handler and no drag took the press over; end-drag to
//                  pointerDrag if dragging; then exit from everything entered. The record is then
//                  dropped (the next press of the finger gets a new one). Movement in the release
//                  frame updates the record but sends no drag.
//        Canceled  like Ended, without the click.
// Up, click, drag and end-drag go to pointerPress / pointerDrag wherever the finger is now: the
// pressed target keeps them after the finger has left it.
//
// Enter and exit follow the touch's hover chain: when the object under the finger changes, every
// object from the old one up to (not including) the nearest common ancestor gets exit, and every
// object from the new one up to that ancestor gets enter (each object itself, no bubbling), so a
// finger that is already down gets enter when it slides onto a target and exit when it leaves.
// A press enters the chain under it before its down; a release exits all of it after its up.
//
// Bubbling, handler calls and who counts as a handler: ExecuteEvents.h (only active and enabled
// components). With multi-touch off the InputSystem already drops the other fingers, so they
// never reach this system. A touch that began before this system existed is ignored until it
// lifts.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem final : public WorldSystem {
public:
    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current world's system, created on first use.
    static EventSystem& Current();

    float PixelDragThreshold() const { return _dragThreshold; }
    // A negative or non-finite threshold is logged and skipped.
    void SetPixelDragThreshold(float pixels);

    // The input stage; the frame calls it.
    void Update();

private:
    struct Pointer {
        std::shared_ptr<PointerEvent> event;
        std::vector<Ref<GameObject>> hovered;  // entered and not yet exited, nearest first
        bool released = false;
    };

    Pointer* Find(int pointerId);
    RaycastResult RaycastAt(Vector2 screenPosition) const;
    void Press(Pointer& p);
    void Move(Pointer& p);
    void Drag(Pointer& p);
    void Release(Pointer& p, bool allowClick);
    void EnterExit(Pointer& p, const Ref<GameObject>& target);

    std::vector<Pointer> _pointers;  // press order
    float _dragThreshold = 0.0f;
};

}  // namespace engine
