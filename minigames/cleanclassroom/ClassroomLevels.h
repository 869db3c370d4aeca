#pragma once
// The level templates of the classroom mini-game:
//
//   0 "Ua"  a wooden school desk doodled over in blue, red and purple ink; the desk eraser, with
//           the tool picker's three eraser models (a pink block, a blue-and-white two-tone
//           eraser, a yellow pencil-top eraser), slides in along x
//   1 "Ub"  a green blackboard covered in chalk scribbles; the felt board eraser moves onto the
//           board and rubs it up, down and across
//
// The scribbles are strokes drawn into the surface's texture over its clean colour; the surface's
// paintable restores toward the clean texture and its change counter counts the texels still
// scribbled on. The eraser's clean threshold is kCleanShare of them at the start. Each level holds
// where the camera glides at the start and the sparkle that sweeps the clean surface.

#include "engine/core/Prefab.h"

namespace game::cleanclassroom {

inline constexpr int kLevelCount = 2;
inline constexpr float kCleanShare = 0.06f;

engine::Prefab MakeClassroomLevel(int index);

}  // namespace game::cleanclassroom
