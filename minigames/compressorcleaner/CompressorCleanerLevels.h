#pragma once
// The level templates of the compressor-cleaner mini-game, one prefab each (stored inactive):
//
//   0 "Ya"  an open computer case: a mint board with two fans and memory sticks, 10 dust bunnies
//   1 "Yb"  a sunny-yellow radiator with rounded fins, 8 dust bunnies
//   2 "Yc"  a white air conditioner with coral trim and a grille, 12 dust bunnies
//
// Each stands upright facing the camera on a desk before a wall; a translucent dust film covers
// its face. Dust bunnies are grey-brown clumps with a box collider on the dirt layer (the only
// layer the air stream looks at), a puff that plays on each hit and a sparkle when they go. The
// nozzle floats in front of the object: three models (an air-duster can, an air gun, a turbo
// blower) on a swivel that three trigger zones (left, middle, right) turn a little toward the
// middle, the stream at the tip, the blast streaks and the dust it throws up. The level's animator
// hops the object on "Start" and spins it with a sparkle on "Finish".

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

namespace game::compressorcleaner {

inline constexpr int kLevelCount = 3;
inline constexpr int kDirtLayer = 12;
inline constexpr int kZoneLayer = 16;

// The object names the tests and the scripted player look for.
inline constexpr const char* kStreamName = "Stream";

// The camera's start pose (it returns there at the end); each level has its play pose.
inline const engine::Vector3 kCameraStartPosition{0.0f, 4.2f, -11.0f};
inline const engine::Vector3 kCameraStartEuler{14.0f, 0.0f, 0.0f};

std::vector<engine::Prefab> MakeLevelPrefabs();

}  // namespace game::compressorcleaner
