#pragma once
// The hose d-pad: the hook-style floating d-pad (HookDpadInput.h) that steers the deep-cleaning
// nozzle (HoseController) and the toilet's cleaner bottle. Its events, ratio, radius and centre
// rules are a contract for both:
//
// - radius: half the screen width in pixels, taken when the component is made (not stored with
//   the scene); the centre is dragged along when the finger goes strictly beyond it, so OnDrag's
//   ratio never exceeds length 1;
// - one finger steers (MultiTouchSupport false);
// - OnSelected((dx, dy, 0)) on the press (the pointer's delta; the listeners ignore it), OnDrag(
//   (ratio.x, ratio.y, 0)) on every move (x right, y up in screen terms), OnRelease() on the lift;
// - the first touch since the component started puts the centre under the finger; every later one
//   resumes the ratio at which the finger last lifted;
// - deactivating its object stops all of it.
//
//   hoseInput.OnDrag.Subscribe(*this, [this](const Vector3& ratio) { Aim(ratio); });

#include "minigames/shared/dpad/HookDpadInput.h"

namespace game {

class HoseInputManager final : public HookDpadInput {
public:
    HoseInputManager()
        : HookDpadInput(DpadSettings{.radiusFraction = DpadSettings::kHoseFraction,
                                     .dragAlong = true,
                                     .multiTouch = false,
                                     .clearRatioOnRelease = false}) {}
};

}  // namespace game
