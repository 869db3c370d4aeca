#pragma once
// Asks the player now and then to rate the game once enough levels are played. GameManager
// initialises it last at start-up, after the first level has started.
//
// The rate-us prompt is not part of the UI yet, so Initialize has nothing to subscribe and the
// game never asks.

#include "engine/core/Component.h"

namespace game {

class RateUsManager final : public engine::Component {
public:
    void Initialize() {}
};

}  // namespace game
