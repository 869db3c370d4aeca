#pragma once
// Base of the 3D reward balloons that float over a level, each owned by its floating overlay (the
// key balloon, the primary and the secondary prize balloon). The balloons themselves are not part
// of the scene yet; their static events exist so the keys manager and the player data can
// subscribe to them at start-up.

#include "engine/core/Component.h"

namespace game {

class Floating3DItemOverlayUIElement : public engine::Component {
protected:
    Floating3DItemOverlayUIElement() = default;
};

}  // namespace game
