#pragma once
// The level templates of the sink mini-game, one per variant:
//
//   0 "Xa"  a plate with a sky-blue rim under tomato sauce, a plate with a mint rim under brown
//           gravy, and a coral bowl with green soup stains
//   1 "Xb"  a sunny yellow bowl, a white plate with a coral rim, and a small lilac plate
//
// Each dish waits lying on the dirty pile at the left of the sink; its face is a clean body under
// a dirt layer (the paintable, with its change counter) that the water restores toward the body's
// colour; it has a sparkle for when it is clean. The rack places stand in the rack at the right,
// one per dish, the dishes upright and turned side-on.

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

namespace game::washingdishes {

inline constexpr int kLevelCount = 2;
// Where the dish being washed stands under the faucet, facing the camera.
inline const engine::Vector3 kDishPlace{0.0f, 1.05f, 0.0f};
// The largest dish's radius; the water painter reaches from the centre to it.
inline constexpr float kLargestDishRadius = 0.56f;

engine::Prefab MakeWashingDishesLevel(int index);

}  // namespace game::washingdishes
