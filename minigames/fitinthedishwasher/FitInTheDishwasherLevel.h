#pragma once
// One level of the dishwasher: which dishes of the rack (indices into the controller's
// objectToFits) it takes out and lays beside the machine.

#include <vector>

namespace game::fitinthedishwasher {

struct FitInTheDishwasherLevel {
    std::vector<int> ObjectsToActivateIndex;
};

}  // namespace game::fitinthedishwasher
