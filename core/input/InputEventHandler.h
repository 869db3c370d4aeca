#pragma once
// The input surface's relay: receives the engine's pointer-down, drag and pointer-up callbacks on
// its UI element (or collider) and re-raises them as events, so input managers never implement
// the engine's handler interfaces themselves.
//
// - Down raises PointerDowned, then the static PointerDownStatic; drag raises PointerDragged; up
//   raises PointerUpped, then PointerUpStatic. Every handler raises the static events after its
//   own instance event. Events without subscribers are skipped.
// - The event system calls only active and enabled components: a disabled handler receives
//   nothing, which is how PlayerInputBase::DeactivateController silences an input surface.
// - Drag and up go to the object that took the press, wherever the finger is now.

#include "core/input/PointerEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class InputEventHandler : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
public:
    engine::Event<const PointerEventPtr&> PointerDowned;
    engine::Event<const PointerEventPtr&> PointerDragged;
    engine::Event<const PointerEventPtr&> PointerUpped;

    static inline engine::StaticEvent<const PointerEventPtr&> PointerDownStatic;
    static inline engine::StaticEvent<const PointerEventPtr&> PointerUpStatic;

    void OnPointerDown(const PointerEventPtr& eventData) override;
    void OnDrag(const PointerEventPtr& eventData) override;
    void OnPointerUp(const PointerEventPtr& eventData) override;
};

}  // namespace game
