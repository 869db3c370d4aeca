#pragma once
// The saga map scene, built in code: an island in a calm sea with a winding sand path through
// five stage pads, seen from the front and above by the map's own camera, under its own sky and
// sun. Each stage is a flag with a gold star that springs up on its pad (on unscaled time; its
// end event shows the continue button). A full-screen canvas over everything blocks touches to
// the level below and holds the "Tap to continue" button.
//
// The map lies far below the levels (no mini-game camera reaches it) and its container is
// inactive until the map shows.

#include "engine/core/Transform.h"

namespace game {

class SagaMapManager;

inline constexpr float kSagaStageAnimationSeconds = 0.9f;

SagaMapManager& BuildSagaMap(engine::Transform* parent);

}  // namespace game
