#pragma once
// One entry of the mini-game host's template list: a mini-game template and the kind it plays.
// The kind is known when the list is made (the catalogue makes one template per kind), so
// finding the template of a level reads the list and builds nothing; the host checks, when it
// instantiates the template, that its MiniGameManager really plays that kind.

#include "core/config/MiniGameTypes.h"
#include "engine/core/Prefab.h"

namespace game {

struct MiniGameTemplate {
    MiniGameTypes kind;
    engine::Prefab prefab;
};

}  // namespace game
