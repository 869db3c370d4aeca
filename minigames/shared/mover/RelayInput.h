#pragma once
// The relay input of the dragged tools (the lag-follow tools, and through LeanRelayInput the lean
// movers): a PlayerInputBase whose hooks only re-raise the routed finger as instance events for
// the tool that listens. Every event carries the finger's live pointer record.
//
// - Drag of the routed finger: OnDrag(event), then DeltaX = the event's horizontal delta (also
//   when nobody listens; never reset on release).
// - Press of the routed finger: OnSelected(event). Release of the routed finger: OnReleased(event).
// - Other fingers' drags and a finger change raise nothing: with multi-touch on, a second finger
//   neither moves nor releases the tool, and when the routed finger lifts while another stays
//   down, that one continues the drag without a release or a new press (PlayerInputBase).
// - Events without subscribers are skipped; subscribers are called in subscription order.
//
// Editor-set: SetMultiTouchSupport (the member's default comes from the subclass's constructor),
// copied into MultiTouchSupport at every activation (InitOnActivate).
//
// The concrete relays (VacuumInputManager, LeanRelayInput's) only pick the default; the lean
// relays add two callbacks of the engine (LeanRelayInput.h).

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"

namespace game {

class RelayInput : public PlayerInputBase {
public:
    engine::Event<const PointerEventPtr&> OnDrag;
    engine::Event<const PointerEventPtr&> OnSelected;
    engine::Event<const PointerEventPtr&> OnReleased;

    // Horizontal delta (pixels) of the last routed drag.
    float DeltaX = 0.0f;

    void SetMultiTouchSupport(bool multiTouch) { _multiTouchSupport = multiTouch; }
    bool MultiTouchSetting() const { return _multiTouchSupport; }

protected:
    explicit RelayInput(bool multiTouchByDefault) : _multiTouchSupport(multiTouchByDefault) {}

    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) final {}
    void OnObjectDragged(const PointerEventPtr& eventData) final;
    void OnObjectSelected(const PointerEventPtr& eventData) final { OnSelected.Raise(eventData); }
    void OnObjectReleased(const PointerEventPtr& eventData) final { OnReleased.Raise(eventData); }
    void OnFingerChanged(const PointerEventPtr&, int) final {}
    void InitOnActivate() final { MultiTouchSupport = _multiTouchSupport; }

private:
    bool _multiTouchSupport;
};

}  // namespace game
