#pragma once
// The input relay of the lean movers (LeanMover.h): a RelayInput for one finger that also
// re-raises two callbacks the engine sends to the relay's own object.
//
// - The routed finger's press, drag and release: OnSelected, OnDrag, OnRelease with its live
//   pointer record (RelayInput.h; OnRelease is this family's name of the base's OnReleased).
// - OnObjectEndDrag(event): the engine's end-of-drag on the relay's object. It comes for any
//   finger that ends a drag there, not only the routed one, after that finger's up.
// - OnFirstClick(): the engine's pointer-down on the relay's object, at every press (not only the
//   first), after the routed press.
// - One finger by default (the scene may switch multi-touch on with SetMultiTouchSupport).
// - Events without subscribers are skipped.
//
// MallCleanerInputManager feeds the mall machine and the pool net, MopUpInput the mop; the two are
// the same relay under the names their scenes use.

#include <functional>
#include <utility>

#include "core/input/PointerEvent.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "minigames/shared/mover/RelayInput.h"

namespace game {

class LeanRelayInput : public RelayInput, public engine::IEndDragHandler, public engine::IPointerDownHandler {
public:
    engine::Event<const PointerEventPtr&>& OnRelease = OnReleased;
    engine::Event<const PointerEventPtr&> OnObjectEndDrag;
    engine::Event<> OnFirstClick;

    void OnEndDrag(const PointerEventPtr& eventData) override { OnObjectEndDrag.Raise(eventData); }
    void OnPointerDown(const PointerEventPtr&) override { OnFirstClick.Raise(); }

protected:
    LeanRelayInput() : RelayInput(false) {}
};

// What a lean mover subscribes to its relay, in the family's order: press, drag, release, end of
// drag, and the first click (which the movers ignore). Reset() drops all five.
class LeanRelaySubscriptions {
public:
    using Handler = std::function<void(const PointerEventPtr&)>;

    void Subscribe(LeanRelayInput& input, Handler selected, Handler dragged, Handler released,
                   Handler endDrag) {
        _selected = input.OnSelected.Subscribe(std::move(selected));
        _drag = input.OnDrag.Subscribe(std::move(dragged));
        _release = input.OnRelease.Subscribe(std::move(released));
        _endDrag = input.OnObjectEndDrag.Subscribe(std::move(endDrag));
        _firstClick = input.OnFirstClick.Subscribe([] {});
        _active = true;
    }
    void Reset() {
        _selected.Reset();
        _drag.Reset();
        _release.Reset();
        _firstClick.Reset();
        _endDrag.Reset();
        _active = false;
    }
    bool IsActive() const { return _active; }

private:
    engine::Subscription _selected, _drag, _release, _firstClick, _endDrag;
    bool _active = false;
};

class MallCleanerInputManager final : public LeanRelayInput {};

class MopUpInput final : public LeanRelayInput {
public:
    // Nothing to set up; kept for the scenes that call it.
    void Initialize() {}
};

}  // namespace game
