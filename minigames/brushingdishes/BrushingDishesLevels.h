#pragma once
// The level objects of the dish-brushing mini-game, one per variant, all inactive:
//
//   0 "Pa"  a steel pot with burnt brown grime on its bottom and walls, coral handles
//   1 "Pb"  a white plate with a blue rim, smeared with tomato sauce
//
// Each level object holds its dish (a clean body and, just over its inner face, the dirt layer:
// a paintable grime texture over the body's own colour, restored toward it by the brush, with its
// change counter), the dish's lifted place and its place under the brush, the brush with its
// three models (BrushTools.h) and painting tool, the rinse bubbles and the shine. The dish starts
// off the counter at the left and slides in; its clean animation hops and turns it once and ends
// with the event "OnFinish". The brush's clean threshold is kCleanShare of the dish's dirty
// texels at the start.

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game::brushingdishes {

class BrushingDishesLevelManager;

inline constexpr int kLevelCount = 2;
inline constexpr float kCleanShare = 0.06f;
// Where the dish is brushed.
inline const engine::Vector3 kDishPlace{0.0f, 0.05f, 0.3f};

BrushingDishesLevelManager& BuildLevel(engine::ObjectBuilder& levels, int index);

}  // namespace game::brushingdishes
