#pragma once
// What the dishwasher holds and what each level takes out of it.
//
// The rack's dishes (DishwasherRack()): four plates leaning in the back row (white, coral, sky
// blue, mint), and a yellow mug, a lilac bowl, a teal mug and a pink bowl in the front row; each
// has its own spot on the worktop. The levels (variant a, b, c; a later variant wraps):
//   a  the white plate, the yellow mug and the sky-blue plate
//   b  the white plate, the coral plate, the lilac bowl and the teal mug
//   c  the white plate, the mint plate, the pink bowl, the sky-blue plate and the yellow mug
// Every level takes the white plate out first: the tutorial hand shows its way into the rack.

#include <vector>

#include "minigames/fitinthedishwasher/DishwasherDishes.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherLevel.h"

namespace game::fitinthedishwasher {

inline constexpr int kTutorialDish = 0;

const std::vector<DishLook>& DishwasherRack();
std::vector<FitInTheDishwasherLevel> MakeFitInTheDishwasherLevels();

}  // namespace game::fitinthedishwasher
