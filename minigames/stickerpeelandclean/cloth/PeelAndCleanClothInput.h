#pragma once
// The cloth stage's input manager: it sits on the mini-game's full-screen input surface (built
// inactive by BuildClothInput, ClothStage.h) and relays the routed finger to the cloth controller
// of the level in play (RelayInput: OnSelected(event), OnDrag(event), OnReleased()).
//
// Multi-touch routing is on (set when the surface activates), so a second finger neither moves
// the cloth nor releases it, and lifting the first finger hands the cloth to the oldest finger
// still down without a release (PlayerInputBase). Other fingers' moves are ignored.

#include "minigames/shared/mover/RelayInput.h"

namespace game::stickerpeelandclean {

class PeelAndCleanClothInput final : public RelayInput {
public:
    PeelAndCleanClothInput() : RelayInput(true) {}
};

}  // namespace game::stickerpeelandclean
