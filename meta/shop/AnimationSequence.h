#pragma once
// The camera flight to one shop card's item: the world position the shop camera flies towards
// (it ends 300 units above it) and its field of view at the end of the flight.

#include "engine/math/Vector3.h"

namespace game {

struct AnimationSequence {
    engine::Vector3 GoToPosition;
    float FiledOfView = 60.0f;
};

}  // namespace game
