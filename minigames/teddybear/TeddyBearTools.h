#pragma once
// The sucker of a teddy-bear level and the tool picker's icons, built in code:
//
//   Sucker                      SuckerToolController (its target's parent is the level's root,
//                               at the world's identity)
//     Target                    the mover's invisible target
//     Model                     follows the target, just above the toy
//       Sucker_0|1|2            the three variant models (inactive; the manager shows one):
//                               0 a mint cup on a white grip, 1 a sunny yellow cup with a wide
//                               charcoal rim, 2 a violet cup with a gold ring
//       PaintObject             the painting tool (Restore), off until the first press

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

namespace game::teddybear {

class SuckerToolController;

inline constexpr int kSuckerVariantCount = 3;
inline constexpr const char* kSuckerName = "Sucker";

struct SuckerArea {
    engine::Vector3 start;         // the sucker's start (world); y is its working height
    float paintHeight;             // the world height the brush paints at
    float brushRadius;
    float xMin, xMax, zMin, zMax;  // the mover's bounds
};

SuckerToolController& BuildSucker(engine::ObjectBuilder& level, const SuckerArea& area,
                                  std::vector<engine::Ref<engine::GameObject>>& models);

std::shared_ptr<const engine::Sprite> MakeSuckerIcon(int variant);

}  // namespace game::teddybear
