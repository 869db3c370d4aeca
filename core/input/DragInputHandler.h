#pragma once
// A ready-made input manager that only re-raises the routed finger: PointerDownInput on its
// press, DragInput on its drags, PointerUpInput on its release. Tools subscribe while they move
// and unsubscribe when they stop. Other fingers and finger changes raise nothing.
//
// Editor-set: SetMultiTouchSupport (true by construction), copied into MultiTouchSupport at every
// activation.

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"

namespace game {

class DragInputHandler final : public PlayerInputBase {
public:
    engine::Event<const PointerEventPtr&> PointerDownInput;
    engine::Event<const PointerEventPtr&> DragInput;
    engine::Event<const PointerEventPtr&> PointerUpInput;

    void SetMultiTouchSupport(bool multiTouch) { _multiTouchSupport = multiTouch; }

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) override {}
    void OnObjectDragged(const PointerEventPtr& eventData) override { DragInput.Raise(eventData); }
    void OnObjectSelected(const PointerEventPtr& eventData) override { PointerDownInput.Raise(eventData); }
    void OnObjectReleased(const PointerEventPtr& eventData) override { PointerUpInput.Raise(eventData); }
    void OnFingerChanged(const PointerEventPtr&, int) override {}
    void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }

private:
    bool _multiTouchSupport = true;
};

}  // namespace game
