#pragma once
// The tyre hoses' floating d-pad: the pointer style (PointerDpadInput.h) with a radius of a fifth
// of the screen width, multi-touch on (a second finger takes over the steering when the first
// lifts) and drag-along. Its drag event is OnDragged.

#include "minigames/shared/dpad/PointerDpadInput.h"

namespace game::tyrecleaning {

class TierCleaningInputManager final : public PointerDpadInput {
public:
    TierCleaningInputManager()
        : PointerDpadInput(DpadSettings{.radiusFraction = DpadSettings::kPointerFraction, .multiTouch = true}) {}

    engine::Event<const engine::Vector3&>& OnDragged = OnDragging;
};

}  // namespace game::tyrecleaning
