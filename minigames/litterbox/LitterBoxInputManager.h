#pragma once
// The relay input of the litter scoop (RelayInput.h): the routed finger's press, drag and release
// re-raised as OnSelected, OnDrag and OnReleased for PoopScoopController. One finger by default
// (the scene may switch multi-touch on with SetMultiTouchSupport).

#include "minigames/shared/mover/RelayInput.h"

namespace game::litterbox {

class LitterBoxInputManager final : public RelayInput {
public:
    LitterBoxInputManager() : RelayInput(false) {}
};

}  // namespace game::litterbox
