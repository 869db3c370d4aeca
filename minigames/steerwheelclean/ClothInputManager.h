#pragma once
// The steering wheel's input: the relay of the wiping cloth (RelayInput), with multi-touch on.
// The press and each drag hand the cloth the finger's screen position; the last drag's
// horizontal delta stays in DeltaX (the drag-speed haptics read it every frame).
//
// With a second finger down, lifting the first hands the cloth to the second without a release
// or a new press: the cloth heads for the second finger's next drag position.

#include "minigames/shared/mover/RelayInput.h"

namespace game::steerwheelclean {

class ClothInputManager final : public RelayInput {
public:
    ClothInputManager() : RelayInput(true) {}
};

}  // namespace game::steerwheelclean
