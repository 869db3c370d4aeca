#pragma once
// The glass tools' floating d-pad: the pointer style (PointerDpadInput.h) with a radius of a fifth
// of the screen width, multi-touch on (a second finger takes over when the first lifts) and
// drag-along; its drag event is OnDragging.

#include "minigames/shared/dpad/PointerDpadInput.h"

namespace game::glasscleaning {

class GlassCleaningInputManager final : public PointerDpadInput {
public:
    GlassCleaningInputManager()
        : PointerDpadInput(DpadSettings{.radiusFraction = DpadSettings::kPointerFraction, .multiTouch = true}) {}
};

}  // namespace game::glasscleaning
