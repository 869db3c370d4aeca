#pragma once
// The toilet brush's floating d-pad: the hook style (HookDpadInput.h) with a radius of a third of
// the screen width and one finger, whose centre is never dragged along: the ratio is not bounded,
// so sliding the finger one radius sideways reads 1 and two radii read 2 (the brush turns on past
// one revolution). Its events are OnSelected, OnDrag and OnRelease; the first touch puts the
// centre under the finger and every later one resumes the ratio of the last release.

#include "minigames/shared/dpad/HookDpadInput.h"

namespace game::toiletcleaning {

class ToiletBrushInputManager final : public HookDpadInput {
public:
    ToiletBrushInputManager()
        : HookDpadInput(DpadSettings{.radiusFraction = DpadSettings::kHookFraction,
                                     .dragAlong = false,
                                     .multiTouch = false,
                                     .clearRatioOnRelease = false}) {}
};

}  // namespace game::toiletcleaning
