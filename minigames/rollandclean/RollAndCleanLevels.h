#pragma once
// The level templates of the roll-and-clean mini-game, one prefab each (stored inactive):
//
//   0 "Ca"  a kitchen floor of white and sky-blue tiles: 30 crumbs and coffee grounds
//   1 "Cb"  a mint rug in a sunny room: 40 bits of lint, hair and leaf
//   2 "Cc"  a wooden floor with a gentle ramp up to a low stage: 36 mud flecks, some on the stage
//
// Every floor is a static collider on the ground layer, fenced by low walls; dirt pieces are flat
// flecks with a trigger box collider on the dirt layer, spread on a sunflower spiral. The roller
// starts at the near edge facing away from the camera: a sphere body on the roller layer with the
// pick-up trigger, and the orientation object with the cylinder, the handle, the three ground
// checks and the probe. Each of the three skins has its own cover (on the spinning cylinder) and
// handle. Each level has an animator whose "Finish" trigger shows its sparkle burst.

#include <vector>

#include "engine/core/Prefab.h"

namespace game::rollandclean {

inline constexpr int kLevelCount = 3;
inline constexpr int kGroundLayer = 9;
inline constexpr int kDirtLayer = 10;
inline constexpr int kRollerLayer = 11;

// The object names the tests and the scripted player look for.
inline constexpr const char* kDirtsName = "Dirts";
inline constexpr const char* kRollerBodyName = "RollerBody";
inline constexpr const char* kPickUpName = "PickUp";

std::vector<engine::Prefab> MakeLevelPrefabs();

}  // namespace game::rollandclean
