/*
 * Turns each frame's touches into pointer events on game objects. Update, run in the Input phase,
 * first brings a record up to date for each tracked finger, then raycasts and dispatches to Press,
 * to Move and Drag, or to Release. One PointerEvent per finger is shared with the handlers from
 * press to release. Targets are held as Ref, because a handler may destroy objects that later
 * steps still look at.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/events/ExecuteEvents.h"
#include "engine/events/GraphicRaycast.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {
// Returns the innermost object that holds both, which may be a or b itself, or null when either is
// null or they share no root.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = ExecuteEvents::Parent(*x))
        for (GameObject* y = b; y; y = ExecuteEvents::Parent(*y))
            if (x == y) return x;
    return nullptr;
}

// Lists the objects from `from` outward, leaving out `stop`; a null `stop` takes the chain up to
// the root.
std::vector<Ref<GameObject>> ChainBelow(GameObject* from, GameObject* stop) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = from; g && g != stop; g = ExecuteEvents::Parent(*g)) chain.emplace_back(*g);
    return chain;
}
}  // namespace

EventSystem::EventSystem(World& world) {
    world.GetSystem<InputSystem>();  // its stage must run first
    world.AddPhaseHandler(FramePhase::Input, [this] { Update(); });
}

EventSystem& EventSystem::Current() {
    return World::Current().GetSystem<EventSystem>();
}

void EventSystem::SetPixelDragThreshold(float pixels) {
    // NaN and infinity fail this test as well as negative values; 0 is allowed and starts a drag
    // on the first movement.
    if (!(std::isfinite(pixels) && pixels >= 0.0f)) {
        log::Error("event system: drag threshold {} is not a non-negative number; kept {}", pixels,
                   _dragThreshold);
        return;
    }
    _dragThreshold = pixels;
}

// Released records are passed over, so a finger id in use again finds its new press and not the
// dropped one still waiting to be erased.
EventSystem::Pointer* EventSystem::Find(int pointerId) {
    for (Pointer& p : _pointers)
        if (p.event->pointerId == pointerId && !p.released) return &p;
    return nullptr;
}

// Graphics win over physics objects. On a miss in both, the result has no target and carries just
// the screen position.
RaycastResult EventSystem::RaycastAt(Vector2 screenPosition) const {
    RaycastResult result;
    if (GraphicRaycast::Raycast(screenPosition, result)) return result;
    if (PhysicsRaycaster::Raycast(screenPosition, result)) return result;
    result.screenPosition = screenPosition;
    return result;
}

void EventSystem::Update() {
    Canvas::ForceUpdateCanvases();
    // A local list, so both loops below see the same touches whatever the handlers do.
    const std::vector<Touch> touches = InputSystem::Current().Touches();

    // Every record is current before any handler runs.
    for (const Touch& t : touches) {
        Pointer* p = Find(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            if (p) {
                log::Warn("event system: finger {} began again while still down; its old press is dropped",
                          t.fingerId);
                p->released = true;
            }
            auto event = std::make_shared<PointerEvent>();
            event->pointerId = t.fingerId;
            event->pressPosition = t.position;
            _pointers.push_back(Pointer{std::move(event), {}, false});
            // push_back may have moved the records, so the pointer is taken from the vector again.
            p = &_pointers.back();
        }
        if (!p) continue;  // pressed before this system existed
        p->event->position = t.position;
        p->event->delta = t.deltaPosition;
    }
    std::erase_if(_pointers, [](const Pointer& p) { return p.released; });

    for (const Touch& t : touches) {
        Pointer* p = Find(t.fingerId);
        if (!p) continue;
        // The raycast comes right before this finger's dispatch, so it sees what handlers of
        // earlier fingers changed.
        p->event->pointerCurrentRaycast = RaycastAt(p->event->position);
        switch (t.phase) {
            case TouchPhase::Began:
                Press(*p);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(*p);
                Drag(*p);
                break;
            case TouchPhase::Ended:
                Release(*p, true);
                break;
            case TouchPhase::Canceled:
                Release(*p, false);
                break;
        }
    }
    // Release only marks a record, which keeps the loop's pointers valid; the erasing happens
    // here.
    std::erase_if(_pointers, [](const Pointer& p) { return p.released; });
}

void EventSystem::Press(Pointer& p) {
    PointerEvent& e = *p.event;
    const PointerEventPtr ev = p.event;
    e.pressPosition = e.position;
    e.delta = Vector2::zero;
    e.eligibleForClick = true;
    e.dragging = false;
    e.pointerPressRaycast = e.pointerCurrentRaycast;

    EnterExit(p, e.pointerCurrentRaycast.gameObject);
    GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
    Ref<GameObject> press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(ev); });
    over = e.pointerCurrentRaycast.gameObject.Get();  // a handler may have destroyed it
    // When nothing handled the pointer-down, the click handler under the finger becomes the
    // pressed object, so an object with just a click handler can still be clicked.
    if (!press) press = Ref<GameObject>(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over));
    e.pointerPress = press;
    // The drag target is chosen at the press and kept, so the drag goes on after the finger leaves
    // the object.
    e.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
}

void EventSystem::Move(Pointer& p) {
    EnterExit(p, p.event->pointerCurrentRaycast.gameObject);
}

void EventSystem::Drag(Pointer& p) {
    PointerEvent& e = *p.event;
    const PointerEventPtr ev = p.event;
    if (!e.IsPointerMoving() || !e.pointerDrag) return;
    // Distance is measured from the press position, in squares to avoid a root: with a threshold
    // of 10, an offset of (6, 8) gives 36 + 64 = 100 and begins the drag.
    if (!e.dragging && (e.position - e.pressPosition).SqrMagnitude() >= _dragThreshold * _dragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag.Get(),
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(ev); });
        // Set after the call, so OnBeginDrag handlers still read dragging as false, while OnDrag
        // handlers read true.
        e.dragging = true;
    }
    if (!e.dragging) return;
    if (e.pointerPress != e.pointerDrag) {
        // The drag takes the press over: the pressed object is released and will not be clicked.
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(ev); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(ev); });
}

// Ends the press in a fixed order: up, click, end of drag, exits. A cancelled touch passes
// allowClick as false and gets the same calls except the click.
void EventSystem::Release(Pointer& p, bool allowClick) {
    PointerEvent& e = *p.event;
    const PointerEventPtr ev = p.event;
    // Kept apart from the event, so a handler that changes pointerPress does not affect the click
    // test; it reads empty if OnPointerUp destroys the object.
    const Ref<GameObject> press = e.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(ev); });
    if (allowClick && e.eligibleForClick && press) {
        GameObject* clicked =
            ExecuteEvents::GetEventHandler<IPointerClickHandler>(e.pointerCurrentRaycast.gameObject.Get());
        // A click needs the finger to lift over the same click handler that holds the press;
        // sliding off and back on still counts, unless a drag took the press over.
        if (clicked && clicked == press.Get())
            ExecuteEvents::Execute<IPointerClickHandler>(
                clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(ev); });
    }
    if (e.dragging && e.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(ev); });
    e.dragging = false;
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.pointerDrag.Reset();
    EnterExit(p, Ref<GameObject>());
    p.released = true;
}

// Moves the hover to `target`, notifying only the objects that differ. Going from C in A/B/C to D
// in A/D exits C, then B, and enters D; A stays hovered and hears nothing.
void EventSystem::EnterExit(Pointer& p, const Ref<GameObject>& target) {
    PointerEvent& e = *p.event;
    const PointerEventPtr ev = p.event;
    auto exit = [&](IPointerExitHandler& h) { h.OnPointerExit(ev); };
    auto enter = [&](IPointerEnterHandler& h) { h.OnPointerEnter(ev); };

    // pointerEnter also reads empty when the hovered object was destroyed; its surviving ancestors
    // are still in p.hovered and get their exits here.
    if (!target || !e.pointerEnter) {
        // Leaving everything (a release, or the finger went off every target), or entering from
        // nothing: whatever is still hovered gets its exit.
        const std::vector<Ref<GameObject>> hovered = std::move(p.hovered);
        // A moved-from vector has unspecified contents, so it is emptied explicitly before
        // handlers run.
        p.hovered.clear();
        for (const Ref<GameObject>& h : hovered) ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), exit);
        if (!target) {
            e.pointerEnter.Reset();
            return;
        }
    }
    if (e.pointerEnter && e.pointerEnter == target) return;

    GameObject* common = CommonAncestor(e.pointerEnter.Get(), target.Get());
    const std::vector<Ref<GameObject>> exits = ChainBelow(e.pointerEnter.Get(), common);
    const std::vector<Ref<GameObject>> enters = ChainBelow(target.Get(), common);
    for (const Ref<GameObject>& g : exits) {
        ExecuteEvents::Execute<IPointerExitHandler>(g.Get(), exit);
        // Entries whose object has been destroyed are dropped along with the one just exited.
        std::erase_if(p.hovered, [&](const Ref<GameObject>& h) { return h == g || !h; });
    }
    // Changed between the two loops: exit handlers see the old target in the event, enter handlers
    // the new one.
    e.pointerEnter = target;
    for (const Ref<GameObject>& g : enters) {
        // An earlier exit or enter handler may have destroyed this object.
        if (!g) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(g.Get(), enter);
        p.hovered.push_back(g);
    }
}

}  // namespace engine
