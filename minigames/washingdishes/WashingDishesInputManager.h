#pragma once
// The sink's input: the relay (RelayInput) with multi-touch on. The press starts the water, drags
// turn the dish under it (by where the finger is against where it went down), the release stops
// the water. With a second finger down, lifting the first hands the touch to the second without
// a release: the water keeps running and the second finger's drags go on turning the dish.

#include "minigames/shared/mover/RelayInput.h"

namespace game::washingdishes {

class WashingDishesInputManager final : public RelayInput {
public:
    WashingDishesInputManager() : RelayInput(true) {}
};

}  // namespace game::washingdishes
