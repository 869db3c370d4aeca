#pragma once
// The tunnel brush's floating d-pad: the hook style (HookDpadInput.h) with a radius of a third of
// the screen width, one finger and drag-along.

#include "minigames/shared/dpad/HookDpadInput.h"

namespace game::tunnelwashing {

class TunnelWashingInputManager final : public HookDpadInput {
public:
    TunnelWashingInputManager() : HookDpadInput(DpadSettings{.radiusFraction = DpadSettings::kHookFraction}) {}
};

}  // namespace game::tunnelwashing
