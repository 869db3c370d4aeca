#pragma once
// The cleaning stick's floating d-pad: the pointer style (PointerDpadInput.h) with a radius of a
// fifth of the screen width, one finger only (a second finger neither steers nor takes over, even
// though the mini-game lets the host take several fingers) and drag-along; its drag event is
// OnDragging.

#include "minigames/shared/dpad/PointerDpadInput.h"

namespace game::phonecleaning {

class CP_InputManager final : public PointerDpadInput {
public:
    CP_InputManager()
        : PointerDpadInput(DpadSettings{.radiusFraction = DpadSettings::kPointerFraction, .multiTouch = false}) {}
};

}  // namespace game::phonecleaning
