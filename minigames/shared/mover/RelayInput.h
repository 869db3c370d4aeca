#pragma once
// The relay input of the lag-follow tools: a PlayerInputBase whose hooks only re-raise the routed
// finger as instance events for the tool that listens.
//
// - Drag of the routed finger: OnDrag(event), then DeltaX = the event's horizontal delta (also
//   when nobody listens; never reset on release).
// - Press of the routed finger: OnSelected(). Release of the routed finger: OnReleased().
// - Other fingers' drags and a finger change raise nothing: with multi-touch on, a second finger
//   neither moves nor releases the tool, and when the routed finger lifts while another stays
//   down, that one continues the drag without a release or a new press (PlayerInputBase).
// - Events without subscribers are skipped; subscribers are called in subscription order.
//
// Editor-set: SetMultiTouchSupport (the member's default comes from the subclass's constructor),
// copied into MultiTouchSupport at every activation (InitOnActivate).
//
// The concrete relays (VacuumInputManager and the inputs of later tools) only pick the default.

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"

namespace game {

class RelayInput : public PlayerInputBase {
public:
    engine::Event<const PointerEventPtr&> OnDrag;
    engine::Event<> OnSelected;
    engine::Event<> OnReleased;

    // Horizontal delta (pixels) of the last routed drag.
    float DeltaX = 0.0f;

    void SetMultiTouchSupport(bool multiTouch) { _multiTouchSupport = multiTouch; }
    bool MultiTouchSetting() const { return _multiTouchSupport; }

protected:
    explicit RelayInput(bool multiTouchByDefault) : _multiTouchSupport(multiTouchByDefault) {}

    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) final {}
    void OnObjectDragged(const PointerEventPtr& eventData) final;
    void OnObjectSelected(const PointerEventPtr&) final { OnSelected.Raise(); }
    void OnObjectReleased(const PointerEventPtr&) final { OnReleased.Raise(); }
    void OnFingerChanged(const PointerEventPtr&, int) final {}
    void InitOnActivate() final { MultiTouchSupport = _multiTouchSupport; }

private:
    bool _multiTouchSupport;
};

}  // namespace game
