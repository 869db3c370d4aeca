#pragma once
// The vase brush's floating d-pad: the hook style (HookDpadInput.h) with a radius of a third of
// the screen width, drag-along, multi-touch on for its routing, and the ratio cleared on release
// (the last ratio is still remembered, so the next press resumes it). Its events are OnSelected,
// OnDrag and OnRelease.

#include "minigames/shared/dpad/HookDpadInput.h"

namespace game::vaseclean {

class InputController final : public HookDpadInput {
public:
    InputController()
        : HookDpadInput(DpadSettings{.radiusFraction = DpadSettings::kHookFraction,
                                     .dragAlong = true,
                                     .multiTouch = true,
                                     .clearRatioOnRelease = true}) {}
};

}  // namespace game::vaseclean
