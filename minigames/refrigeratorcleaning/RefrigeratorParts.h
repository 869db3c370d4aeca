#pragma once
// The builders of a fridge template's parts (RefrigeratorLevels.h puts them together). All
// positions are in the fridge's own frame: the floor at y 0, the cabinet's open front at z 0 and
// its back at z kFridgeDepth, the bin in front of its lower right at z kBinZ.

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "minigames/refrigeratorcleaning/RefrigeratorLevels.h"

namespace game::refrigeratorcleaning {

class RefrigatorBehaviour;
class RefrigatorFoodBehaviour;
class RefrigatorTrashBehaviour;

inline constexpr float kFridgeWidth = 2.8f;
inline constexpr float kFridgeHeight = 4.4f;
inline constexpr float kFridgeDepth = 1.7f;
// The depth the trash foods are pulled out to, where the bin stands.
inline constexpr float kBinZ = -1.5f;
// Heights of the main compartment's shelves (their tops).
inline constexpr float kShelfTops[3] = {1.3f, 2.36f, 3.36f};
// The centre of the bin's mouth (the top of its collider).
inline const engine::Vector3 kBinMouth{1.05f, 1.15f, kBinZ};

// The cabinet with its shelves and the two open doors; sets the fridge's door references.
void BuildCabinet(engine::ObjectBuilder& fridge, RefrigatorBehaviour& behaviour, const engine::Color& body);
// The bin with its collider, path points, lid animator and label.
RefrigatorTrashBehaviour& BuildBin(engine::ObjectBuilder& fridge);
// One food on its shelf, with its trigger collider, kinematic body and, for a trash food, its hint ring.
RefrigatorFoodBehaviour& BuildFood(engine::ObjectBuilder& parent, const FoodLayout& food, int index);

}  // namespace game::refrigeratorcleaning
