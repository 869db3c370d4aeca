#pragma once
// The input relay of the suction tools (the handheld cleaner, the sucker, the deep-cleaning
// vacuum): the routed finger's drag raises OnDrag with the pointer event and then stores its
// horizontal delta in DeltaX, its press raises OnSelected and its release OnReleased (RelayInput.h).
// Multi-touch is on unless the scene switches it off with SetMultiTouchSupport(false): a second
// finger then neither moves nor releases the tool, and takes over the drag when the first lifts.

#include "minigames/shared/mover/RelayInput.h"

namespace game {

class VacuumInputManager final : public RelayInput {
public:
    VacuumInputManager() : RelayInput(true) {}
};

}  // namespace game
