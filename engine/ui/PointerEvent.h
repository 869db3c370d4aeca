#pragma once
// The record of one pointer (a finger, or the mouse as finger 0) for the life of one press, as
// every pointer handler receives it.
//
// - One record per press: the event system makes it when the finger goes down and updates the same
//   object in every input stage until the finger lifts; then it drops it, and the next press of
//   that finger gets a new one. Handlers receive it as a shared pointer, so code may keep it (and
//   compare records by identity) for as long as it likes: after its release frame (which clears its
//   targets) it simply stops changing.
// - Live: position and delta are refreshed at the start of every input stage, before any handler
//   runs, also on frames that send no event. delta is the movement since the previous input stage:
//   0 on the press frame and on every frame the finger held still. A record kept outside a callback
//   therefore always shows the finger's latest movement.
// - Positions are screen pixels, origin bottom-left.
// - Handlers see the record read-only; only the event system writes it.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;      // the finger id, unique among the fingers down
    Vector2 position;       // where the pointer is now
    Vector2 delta;          // movement since the previous input stage
    Vector2 pressPosition;  // where it went down

    Ref<GameObject> pointerPress;         // took the press: receives up and click (cleared when a drag of
                                          // another object starts)
    Ref<GameObject> pointerDrag;          // receives begin-drag, drag and end-drag
    Ref<GameObject> pointerEnter;         // the object the pointer is over now (the raw hit)
    RaycastResult pointerCurrentRaycast;  // this input stage's hit
    RaycastResult pointerPressRaycast;    // the hit when it went down

    bool dragging = false;          // begin-drag was sent and end-drag not yet
    bool eligibleForClick = false;  // still a tap: cleared when a drag of another object starts

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

using PointerEventPtr = std::shared_ptr<const PointerEvent>;

}  // namespace engine
