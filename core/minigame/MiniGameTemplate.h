#pragma once
// One entry of the mini-game host's template list: a mini-game template and the kind it plays.
// The kind is known when the list is made (the catalogue makes one template per kind), so
// finding the template of a level builds only the templates listed for its kind; the host checks,
// before anything in an instance wakes, that its MiniGameManager really plays that kind, and
// skips one that does not.

#include "core/config/MiniGameTypes.h"
#include "engine/core/Prefab.h"

namespace game {

struct MiniGameTemplate {
    MiniGameTypes kind;
    engine::Prefab prefab;
};

}  // namespace game
