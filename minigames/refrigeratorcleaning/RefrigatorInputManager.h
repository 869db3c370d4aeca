#pragma once
// The fridge mini-game's input, on the kitchen wall behind the fridge (a touch on no food lands
// there): a PlayerInputBase with multi-touch on whose routed finger raises OnSelected and
// OnDragged with the pointer event and OnReleased with its screen position (x, y, 0). Nothing
// listens: the foods take their pointer events on their own colliders.

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace game::refrigeratorcleaning {

class RefrigatorInputManager final : public PlayerInputBase {
public:
    engine::Event<const PointerEventPtr&> OnSelected;
    engine::Event<const PointerEventPtr&> OnDragged;
    engine::Event<engine::Vector3> OnReleased;

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) override {}
    void OnObjectDragged(const PointerEventPtr& eventData) override { OnDragged.Raise(eventData); }
    void OnObjectSelected(const PointerEventPtr& eventData) override { OnSelected.Raise(eventData); }
    void OnObjectReleased(const PointerEventPtr& eventData) override {
        OnReleased.Raise(engine::Vector3(eventData->position.x, eventData->position.y, 0.0f));
    }
    void OnFingerChanged(const PointerEventPtr&, int) override {}
    void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace game::refrigeratorcleaning
