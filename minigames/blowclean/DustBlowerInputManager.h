#pragma once
// The blower's input: a PlayerInputBase whose routed finger's press raises OnSelected(event), whose
// drags raise OnDrag with the drag's delta as (dx, dy, 0) in pixels, and whose release raises
// OnRelease(event). Multi-touch is on from each activation; the other fingers' drags and a finger
// change raise nothing. Events without subscribers are skipped.

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace game::blowclean {

class DustBlowerInputManager final : public PlayerInputBase {
public:
    engine::Event<const PointerEventPtr&> OnSelected;
    engine::Event<const engine::Vector3&> OnDrag;
    engine::Event<const PointerEventPtr&> OnRelease;

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) override {}
    void OnObjectDragged(const PointerEventPtr& eventData) override {
        if (eventData) OnDrag.Raise(engine::Vector3(eventData->delta.x, eventData->delta.y, 0.0f));
    }
    void OnObjectSelected(const PointerEventPtr& eventData) override { OnSelected.Raise(eventData); }
    void OnObjectReleased(const PointerEventPtr& eventData) override { OnRelease.Raise(eventData); }
    void OnFingerChanged(const PointerEventPtr&, int) override {}
    void InitOnActivate() override { MultiTouchSupport = true; }
};

}  // namespace game::blowclean
