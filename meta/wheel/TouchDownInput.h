#pragma once
// The input of a wheel of fortune part that reacts to a touch: a finger that goes down on the
// object's collider (through its InputEventHandler) raises OnTurnClicked once; drags, releases
// and finger changes do nothing, so a finger held or moved over it asks only once.

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"

namespace game::wheel {

class TouchDownInput : public PlayerInputBase {
public:
    engine::Event<> OnTurnClicked;

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) override {}
    void OnObjectDragged(const PointerEventPtr&) override {}
    void OnObjectSelected(const PointerEventPtr&) override { OnTurnClicked.Raise(); }
    void OnObjectReleased(const PointerEventPtr&) override {}
    void OnFingerChanged(const PointerEventPtr&, int) override {}
    void InitOnActivate() override {}
};

}  // namespace game::wheel
