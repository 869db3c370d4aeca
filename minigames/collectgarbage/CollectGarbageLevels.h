#pragma once
// The level templates of the leaf-sweeping mini-game, one per variant, each a yard of 8 x 9
// units on the ground plane y -10 with low hedges round it (static colliders that keep the leaves
// in) and its leaves, each a light physics body with Collectibles:
//
//   0 "Ta"  a mint lawn with stepping stones: 24 leaves
//   1 "Tb"  a pale stone patio with planters: 28 leaves
//   2 "Tc"  a sandy park path between lawns, with a bench: 30 leaves
//
// Leaves lie on a jittered grid over the yard (deterministic), clear of the bag and the broom.

#include <vector>

#include "engine/core/Prefab.h"

namespace game::collectgarbage {

inline constexpr int kLevelCount = 3;

std::vector<engine::Prefab> MakeLevelPrefabs();

// Leaves of level `index`.
int LeafCount(int index);

}  // namespace game::collectgarbage
