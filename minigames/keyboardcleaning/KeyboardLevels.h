#pragma once
// The keyboard level objects of the template (all inactive, one per variant):
//
//   0 "Fa"  a white keyboard with mint keys, crumbs between them, under a lime slime
//   1 "Fb"  a sky-blue laptop keyboard with dust and hair
//   2 "Fc"  a coral keyboard with sunny keys and coffee spots
//
// Each holds the keyboard, its dirt container, the stretchable slime (a skinned blob with the
// blend shapes "StretchLeft", "StretchRight", "StretchDown", "StretchUp": each pulls one side of
// the blob out over the keys) and the bent slime (a sheet over the keys, inactive; its animator
// plays "Slime_Bend", peeling the sheet up from the near edge with the dirt stuck under it, ending
// with its parameterless event, and "RemoveEnd" on that trigger, lifting it away).

#include <memory>
#include <vector>

#include "core/input/PlayerInputBase.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace game::keyboardcleaning {

class KC_InputManager;
class KC_LevelBehaviour;

inline constexpr int kLevelCount = 3;

// The slime materials of the three tool variants (lime, bubble-gum pink, galaxy purple).
std::vector<std::shared_ptr<engine::Material>> MakeSlimeMaterials();

// Builds level `index` (0..2) under `levels`, inactive, its slime stretched by `input`.
KC_LevelBehaviour& BuildLevel(engine::ObjectBuilder& levels, int index, const engine::Ref<KC_InputManager>& input);

}  // namespace game::keyboardcleaning
