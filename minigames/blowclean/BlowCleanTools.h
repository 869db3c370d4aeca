#pragma once
// The air blower of the dust-blowing mini-game and the tool picker's icons, built in code. The
// blower's origin is its nozzle's tip, just above the floor; the mover moves that point.
//
//   Blower                      DustBlowerMover
//     Blower_0|1|2              the three variant looks (variant 0 shown until the picker
//                               applies the stored one): 0 a sky-blue motor with a white tube,
//                               1 a sunny yellow one with a charcoal tube, 2 a coral one with a
//                               gold tube; each a motor housing with a grip, a tube slanting down
//                               to the nozzle and a ring at its tip
//     AirStream                 white and pale blue streaks blown from the nozzle (shown while
//                               the finger is down)
//     Magnet                    DustBlowerMagnet at the tip, a kinematic body and a trigger sphere
//                               ahead of the nozzle

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

namespace game::blowclean {

class DustBlowerMagnet;
class DustBlowerMover;

inline constexpr int kBlowerVariantCount = 3;
inline constexpr const char* kBlowerName = "Blower";
// The magnet's trigger: a sphere of this radius, this far ahead of the nozzle.
inline constexpr float kMagnetReach = 0.32f;
inline constexpr float kMagnetRadius = 0.38f;
// The magnet's force (newtons) on pieces of kDustMass kilograms: each push sends a piece up at
// 1.5 units/s and away from the nozzle at 3 units/s.
inline constexpr float kDustMass = 0.04f;
inline constexpr float kBlowForce = 6.0f;
// The mover: world units per pixel of drag, and the blend rate of each drag's move.
inline constexpr float kBlowerStep = 0.02f;
inline constexpr float kBlowerSmooth = 12.0f;

struct BlowerArea {
    engine::Vector3 start;         // the nozzle's start (world)
    float xMin, xMax, zMin, zMax;  // the mover's bounds
};

struct Blower {
    DustBlowerMover* mover = nullptr;
    DustBlowerMagnet* magnet = nullptr;
    std::vector<engine::Ref<engine::GameObject>> models;  // by variant
};

Blower BuildBlower(engine::ObjectBuilder& root, const BlowerArea& area);

std::shared_ptr<const engine::Sprite> MakeBlowerIcon(int variant);

}  // namespace game::blowclean
