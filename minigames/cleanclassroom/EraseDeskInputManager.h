#pragma once
// The classroom's input: the relay (RelayInput) with multi-touch on; the eraser reads each drag's
// movement and its horizontal part (the drag haptics). With a second finger down, lifting the
// first hands the eraser to the second without a release: the painter and the drag haptics stay on.

#include "minigames/shared/mover/RelayInput.h"

namespace game::cleanclassroom {

class EraseDeskInputManager final : public RelayInput {
public:
    EraseDeskInputManager() : RelayInput(true) {}
};

}  // namespace game::cleanclassroom
