#pragma once
// A push button: a tap (press and release over it) invokes OnClick while it is interactable.
// The click follows the event system's rule: the finger went down on the button and came up over
// it, and no drag of another object (a scroll view around it) took the press over meanwhile.

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> OnClick;

    void OnPointerClick(const PointerEventPtr& eventData) override;
};

}  // namespace engine
