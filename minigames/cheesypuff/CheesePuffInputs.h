#pragma once
// The two relay inputs of the cheese-puff mini-game (RelayInput.h): the collector's, one finger
// only, and the vacuum's, multi-touch unless the scene switches it off; the vacuum's DeltaX
// drives the vacuum's drag-speed haptics.

#include "minigames/shared/mover/RelayInput.h"

namespace game::cheesypuff {

class CheesePuffCollectorInputManager final : public RelayInput {
public:
    CheesePuffCollectorInputManager() : RelayInput(false) {}
};

class CheeseVacuumInputManager final : public RelayInput {
public:
    CheeseVacuumInputManager() : RelayInput(true) {}
};

}  // namespace game::cheesypuff
