#pragma once
// The shirt's floating d-pad: the hook style (HookDpadInput.h) with a radius of a third of the
// screen width (SetDpadRadius stores another), one finger and drag-along.

#include "minigames/shared/dpad/HookDpadInput.h"

namespace game::mirethpurlow {

class MirethPurlowInputManager final : public HookDpadInput {
public:
    MirethPurlowInputManager() : HookDpadInput(DpadSettings{.radiusFraction = DpadSettings::kHookFraction}) {}
};

}  // namespace game::mirethpurlow
