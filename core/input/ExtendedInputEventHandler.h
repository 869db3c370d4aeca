#pragma once
// An input surface relay that also reports the pointer entering and leaving it: PointerEntered and
// PointerExited, raised from the engine's enter and exit callbacks (a finger that is already down
// enters when it slides onto the surface). Events without subscribers are skipped.

#include "core/input/InputEventHandler.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ExtendedInputEventHandler final : public InputEventHandler,
                                        public engine::IPointerEnterHandler,
                                        public engine::IPointerExitHandler {
public:
    engine::Event<const PointerEventPtr&> PointerEntered;
    engine::Event<const PointerEventPtr&> PointerExited;

    void OnPointerEnter(const PointerEventPtr& eventData) override { PointerEntered.Raise(eventData); }
    void OnPointerExit(const PointerEventPtr& eventData) override { PointerExited.Raise(eventData); }
};

}  // namespace game
