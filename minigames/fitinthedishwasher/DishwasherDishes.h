#pragma once
// The dishes of the dishwasher rack, each built as a whole: its body (a porcelain plate, bowl or
// mug with a few leftovers on it), the solid collider its touches land on with a kinematic body
// (so its trigger contacts are reported while tweens and the finger move it), its InputEventHandler,
// DragObject and ObjectToFit; its slot pose in the rack with a see-through ghost of it there (shown
// while the dish is held); the slot's trigger; and where it lies on the worktop when taken out.
//
// The slot trigger does not sit in the rack: a held dish is carried 0.7 above its slot height, so
// the trigger stands where the camera's ray through the slot meets that height: the dish is then in
// its slot's trigger exactly when it covers the slot on screen. The triggers are on the
// ignore-raycast layer, so a touch goes through them to the dishes.

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game::fitinthedishwasher {

class ObjectToFit;

enum class DishKind { Plate, Bowl, Mug };

struct DishLook {
    DishKind kind = DishKind::Plate;
    engine::Color color;
    engine::Vector3 slot;  // the slot pose in the rack: position (the dish's foot) and angles
    engine::Vector3 slotEuler;
    engine::Vector3 spot;  // where it lies outside: position on the worktop (world) and turn
    float spotYaw = 0.0f;
};

// Where the dishes are seen from: the slot triggers are placed along its rays.
struct DishwasherView {
    engine::Vector3 camera;        // world position of the camera
    engine::Vector3 rackPosition;  // world position of the rack's origin at rest
};

// Builds dish `index` under `rack` (its slot and trigger too) and its outside spot under `outside`;
// the dish stands in its slot.
ObjectToFit& BuildDish(engine::ObjectBuilder& rack, engine::Transform& outside, const DishLook& look,
                       int index, const DishwasherView& view);

}  // namespace game::fitinthedishwasher
