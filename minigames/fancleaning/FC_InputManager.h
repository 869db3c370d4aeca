#pragma once
// The fan's input: a PlayerInputBase on the full-screen input surface whose routed finger's press
// raises OnSelected and whose release raises OnRelease (no arguments). Multi-touch is on, so with
// several fingers down the release comes only when the last one lifts and a second finger neither
// presses nor releases. Drags, other fingers and finger changes raise nothing.

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"

namespace game::fancleaning {

class FC_InputManager final : public PlayerInputBase {
public:
    engine::Event<> OnSelected;
    engine::Event<> OnRelease;

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) override {}
    void OnObjectDragged(const PointerEventPtr&) override {}
    void OnObjectSelected(const PointerEventPtr&) override { OnSelected.Raise(); }
    void OnObjectReleased(const PointerEventPtr&) override { OnRelease.Raise(); }
    void OnFingerChanged(const PointerEventPtr&, int) override {}
    void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace game::fancleaning
