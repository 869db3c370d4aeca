#pragma once
// The level templates of the teddy-bear mini-game, one per variant index, each a
// TeddyBearLevelManager with its toy, sucker, camera and finish effect:
//
//   0 "Ma"  a honey-brown bear on a sky-blue blanket, smeared with mud
//   1 "Mb"  a pink bunny with long ears on a sunny yellow blanket, grey with dust
//   2 "Mc"  a cream bear with a mint bow on a coral blanket, chocolate smears
//
// The toy lies on its back, face up, under a camera that looks down at it from the player's
// side. It is one mesh of soft flattened parts (body, head, muzzle, ears, arms, legs), each with
// its own rectangle of one kToyTextureSize texture; the dirt lies on the parts' upper halves,
// where the sucker's brush reaches, so every dirty texel can be cleaned.

#include <vector>

#include "engine/core/Prefab.h"

namespace game::teddybear {

inline constexpr int kLevelCount = 3;
inline constexpr float kBedTop = 0.3f;      // the blanket's top
inline constexpr float kToyCentreZ = 0.35f;  // the middle of the toy along z
inline constexpr const char* kToyName = "Toy";

std::vector<engine::Prefab> MakeTeddyBearLevels();

}  // namespace game::teddybear
