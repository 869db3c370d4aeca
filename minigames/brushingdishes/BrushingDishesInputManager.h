#pragma once
// The dish brush's input: the relay (RelayInput) with multi-touch on. The brush reads each drag's
// movement (the pointer event's delta since its previous input stage).
//
// With a second finger down, lifting the first hands the brush to the second without a release:
// the foam stays on and the second finger's drags move the brush.

#include "minigames/shared/mover/RelayInput.h"

namespace game::brushingdishes {

class BrushingDishesInputManager final : public RelayInput {
public:
    BrushingDishesInputManager() : RelayInput(true) {}
};

}  // namespace game::brushingdishes
