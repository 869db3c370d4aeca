#pragma once
// The template of the leaf-sweeping mini-game:
//
//   CollectGarbage        CollectLeavesMiniGameManager, ToolSetHandler (stored inactive)
//     Sun                 a low autumn sun; sky and warm ambient as overrides
//     YardCamera          looks down at the yard from the player's side
//     YardCanvas          the input surface with the broom's DragInputHandler, the tool strip
//     LeafBag             the collection base at the far end of the yard: a bright green garden
//                         bag, its trigger sphere and CollectLeavesBaseMagnet, pulling toward
//                         Inside (the bag's middle)
//     Broom               the broom at the near end: a physics body (no gravity, height and
//                         rotation held by constraints, drag), a solid box along its head that
//                         pushes the leaves, a large trigger sphere for its magnet,
//                         CollectLeavesBroomMover and CollectLeavesBroomMagnet; dust, grass and
//                         leaf-bit particle systems; on its own layer, which passes through the
//                         leaves the bag has taken; Skin_0..2, the tool picker's three looks
//                         (a coral broom, a wide yellow push broom, a violet leaf blower)
//   Levels (templates instantiated under the root by the manager, CollectGarbageLevels.h)
//
// Everything stands on the plane y -10, the lean step's projection plane, so the broom's head
// stays under the finger's point on the ground.

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

namespace game::collectgarbage {

engine::Prefab MakeCollectGarbagePrefab();

inline constexpr const char* kYardCameraName = "YardCamera";
inline constexpr const char* kBroomName = "Broom";
inline constexpr const char* kLeafBagName = "LeafBag";
inline constexpr int kToolVariantCount = 3;
inline constexpr int kBoughtToolPrice = 300;

inline constexpr float kGroundHeight = -10.0f;
inline const engine::Vector3 kBagPosition{0.0f, kGroundHeight, 4.5f};

}  // namespace game::collectgarbage
