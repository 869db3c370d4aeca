#pragma once
// The carpet level templates, one prefab each (stored inactive):
//
//   0 "Ea"  a striped runner, 8 hits
//   1 "Eb"  a rug with a diamond pattern, 10 hits
//   2 "Ec"  a rug with a round medallion, 12 hits
//
// Each hangs from the bar of a clothesline frame in a sunny garden: the rotation parent at the
// bar, the carpet mesh below it (a plane grid with the wave and noise warps; its light pattern is
// tinted by the carpet's "_Color", from dusty brown to a clean peach), nine dust spots in three
// rows (tap targets with a puff and the beater's pose for hitting them), and the level's animator
// ("Exit" pulls the carpet up out of view). The counter label is the template's (CarpetGameScene.h).

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/anim/Animator.h"

namespace game::carpetgame {

inline constexpr int kLevelCount = 3;

// The carpet levels; their counters write to `label` and pop `labelAnimator`.
std::vector<engine::Prefab> MakeLevelPrefabs(engine::Ref<engine::Text> label, engine::Ref<engine::Animator> labelAnimator);

}  // namespace game::carpetgame
