#pragma once
// The level templates of the fridge mini-game, as data (FridgeLayout) and the builder that turns
// one into a template (MakeFridgePrefab):
//
//   Fridge_<name>          RefrigatorBehaviour, Animator ("Finish": the doors swing shut and the
//                          fridge gives a little hop)
//     Body                 the open cabinet (RefrigeratorParts.h): shell, light interior, glass
//                          shelves, the crisper drawer, and the two door pivots UpperDoor and
//                          LowerDoor, whose identity pose is open
//     DragPlane            its up axis faces the camera: trash foods are dragged parallel to the
//                          fridge's front
//     HealthyFoods         the fresh foods on the shelves (they only hop when tapped)
//     TrashFoods           the spoiled foods, each with its pulsing hint ring
//     Bin                  the pedal bin in front of the fridge's lower right (RefrigatorTrashBehaviour
//                          with its collider, StablePath1 over its mouth, Target inside it, the lid's
//                          animator and the "thrown/total" label)
//
// The fridge's root, the food parents and the bin's object all stay at the fridge's own identity,
// so the foods' local positions and the bin's path points are in one frame.
//
// Fresh foods are bright and glossy, spoiled ones desaturated browns, greys and olives, so what to
// throw out reads at a glance.

#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace game::refrigeratorcleaning {

enum class FoodKind {
    // Healthy
    Apple,
    Carrot,
    MilkBottle,
    Broccoli,
    Egg,
    Cheese,
    // Trash
    RottenBanana,
    MouldyBread,
    OldFish,
    SpoiledCarton,
    RottenApple,
};

bool IsTrash(FoodKind kind);

struct FoodLayout {
    FoodKind kind = FoodKind::Apple;
    int shelf = 0;          // 0 the lowest shelf of the main compartment, 2 the top one
    engine::Vector2 place;  // x across the shelf, z into it (from the front edge)
};

struct FridgeLayout {
    std::string name;
    engine::Color body{0.98f, 0.98f, 0.97f};
    std::vector<FoodLayout> foods;
};

// The template of `layout`; an empty prefab (logged) when the layout holds no trash food, since
// the bin finishes only on a throw and such a fridge could never end.
engine::Prefab MakeFridgePrefab(const FridgeLayout& layout);

// The fridges of the levels: "ABa" three spoiled foods among three fresh ones, "ABb" four among
// four, "ABc" five among four.
std::vector<FridgeLayout> FridgeLayouts();

}  // namespace game::refrigeratorcleaning
