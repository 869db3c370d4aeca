#pragma once
// Builder code shared by the foam-and-rinse scenes:
//
// AddFoamRinseSurface(face, textures, play, names): makes `face` (an object whose renderer shows
//   textures.dirty) paintable, restoring toward textures.clean, and gives `play` its two counters
//   as children of the face: counter 0 against the dirty start (it rises as the first tool paints)
//   and counter 1 against the clean surface (it falls as the second tool cleans).
// AddStageObjects(parent, play): the two stage objects under a "Stages" child, inactive until
//   their stage begins.

#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/paint/Paintable.h"
#include "minigames/shared/scene/DirtTexture.h"
#include "minigames/shared/stages/FoamRinseGamePlay.h"

namespace game {

engine::Paintable& AddFoamRinseSurface(engine::ObjectBuilder& face, const stage::DirtTextures& textures,
                                       FoamRinseGamePlay& play, const std::string& firstCounterName,
                                       const std::string& secondCounterName);

void AddStageObjects(engine::ObjectBuilder& parent, FoamRinseGamePlay& play);

}  // namespace game
