#pragma once
// The two tools of a deep-cleaning level, built in code:
//
//   Hose                        HoseController, kinematic body, its jet's trigger (a long thin box
//                               along the aim, off until a press) and the put-away animator
//                               (disabled until the hose is put away); turned to the aim
//     Gun                       a sunny yellow spray gun pointing along the aim; the put-away
//                               clip lifts it out of the picture
//       Foam                    the foam jet at the muzzle (emission 0 until a press)
//   Vacuum                      VacuumController (inactive until the stage switch); its target's
//                               parent is the level's root, at the world's identity
//     Target                    the mover's invisible target
//     Model                     follows the target, just above the fabric: a wide coral
//                               upholstery nozzle on a wand with a hand-held body
//       PaintObject             the painting tool (Restore) and the vacuum's green "on" light,
//                               off until the first press

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/hose/HoseController.h"

namespace game::deepcleaning {

class VacuumController;

inline constexpr const char* kHoseName = "Hose";
inline constexpr const char* kVacuumName = "Vacuum";

struct HoseLayout {
    float nozzleZ;     // the depth the nozzle moves at
    float pitch;       // degrees below the horizontal of the aim (toward +z)
    float maxX, maxZ;  // HoseController's MaxX and MaxZ
    float jetLength;   // the trigger's reach along the aim
};

struct VacuumLayout {
    engine::Vector3 start;  // world; y is the working height of the model
    float paintHeight;      // the world height the brush paints at
    float brushRadius;
    float xMin, xMax, zMin, zMax;  // the mover's bounds
    int colorEntry;                // the colour counter's entry of the fabric's clean colour
};

HoseController& BuildHose(engine::ObjectBuilder& level, const HoseLayout& layout);
VacuumController& BuildVacuum(engine::ObjectBuilder& level, const VacuumLayout& layout);

}  // namespace game::deepcleaning
