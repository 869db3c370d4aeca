#pragma once
// The foods' looks, drawn in code from a few rounded shapes each, and the pulsing hint ring of a
// spoiled food:
//
//   fresh    a red apple with its leaf, a carrot, a milk bottle with a blue cap, a broccoli head,
//            a big egg, a wedge of yellow cheese
//   spoiled  a brown banana with dark spots, a slice of bread grown over with mould, an old grey
//            fish, a swollen carton with a stain, a shrivelled brown apple
//
// BuildFoodModel adds the look under a "Model" child of the food and returns the box the food's
// collider should cover. BuildHintRing adds a coral ring around the food, facing the camera,
// inactive; its animator pulses it while the bool "Feedback" is on.

#include "engine/anim/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Vector3.h"
#include "minigames/refrigeratorcleaning/RefrigeratorLevels.h"

namespace game::refrigeratorcleaning {

struct FoodModel {
    engine::Vector3 size;  // the food's box, centred on its origin
};

FoodModel BuildFoodModel(engine::ObjectBuilder& food, FoodKind kind);
engine::Animator& BuildHintRing(engine::ObjectBuilder& food, const engine::Vector3& size);

}  // namespace game::refrigeratorcleaning
