#pragma once
// The fan's room, as data (RoomLayout) and the builders of its parts:
//
//   Room           a living room seen from its open side: a light wooden floor with a mint rug,
//                  a cream back wall with a window onto the sky and coral curtains, a coral sofa
//                  at the left, a potted plant at the right, a white ceiling
//   CeilingFan     the downrod and the Rotor (a dynamic rigidbody turned about world up, with
//                  FC_FanBehaviour): a white motor housing, four sunny-yellow blades, a warm lamp
//                  under it, and the Wind streaks that fall while it turns
//   Smell          FC_RoomCleanerBehaviour; Cloud_i (FC_SmellParticleBehaviour) holding its Puff
//                  (the olive-green cloud that drifts and leaves, bigger for a bigger size), and
//                  the two outside points beyond the left and right edges of the screen, where
//                  the clouds are blown
//
// Coordinates: the floor at y 0, the back wall at z 4, the ceiling at y 4.2; the fan hangs at
// (0, 3.55, 1.2) over the clouds, which float between y 1.2 and 3 in the middle of the room.

#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "minigames/fancleaning/FC_SmellParticleBehaviour.h"

namespace game::fancleaning {

class FC_FanBehaviour;
class FC_InputManager;
class FC_RoomCleanerBehaviour;

struct CloudLayout {
    engine::Vector3 position;
    Size size = Size::Level1;
    bool leavesLeft = true;  // blown to the left outside point, else to the right one
};

struct RoomLayout {
    std::vector<CloudLayout> clouds;
    float positiveAcceleration = 6.0f;  // speed gained per second while held
    float negativeAcceleration = 4.0f;  // speed lost per second while released
    float maxAngularVelocity = 20.0f;   // radians per second
};

// The room every fan level plays: four small, three middle and one big cloud.
RoomLayout DefaultRoom();

// Whether the layout holds a cloud of the largest size, the one whose leaving ends the game.
bool HasFinishingCloud(const RoomLayout& layout);

// Where the fan hangs (world), for the scene and the scripted player.
inline const engine::Vector3 kFanPosition{0.0f, 3.55f, 1.2f};

void BuildRoom(engine::ObjectBuilder& root);
FC_FanBehaviour& BuildCeilingFan(engine::ObjectBuilder& root, const RoomLayout& layout,
                                 const engine::Ref<FC_InputManager>& input);
FC_RoomCleanerBehaviour& BuildSmell(engine::ObjectBuilder& root, const RoomLayout& layout);

}  // namespace game::fancleaning
