#pragma once
// Scene content of the chest room, built in code: a warm treasure vault far from the mini-games'
// stage, hidden until the keys manager opens it.
//
//   ChestRoom                  ChestOpeningMetaMiniGameManager (inactive root, at kChestRoomOrigin)
//     ChestRoomSun             the room's own sun (a custom sun of the lighting overrides)
//     ChestRoomCamera          tagged "MainCamera", physics raycaster for the chest taps
//     Vault                    plum walls with gold pillars, two torches, a wooden floor, a red
//                              carpet and three stone tiers
//     Places/Place0..8         the nine chest places, three rows of three on the tiers
//     Chests/...               eight key chests (five paying coins, three gems) and the rewarded
//                              chest (royal blue with a "video" badge), dealt onto the places at
//                              every visit
//     Keys/Key0..2             the row of three gold keys over the chests, each on a dark socket;
//                              "Use" spins the key up and away, "Reset" brings it back
//     ChestRoomCanvas          screen overlay under the game's interface: the hint line, the
//                              "+3 keys" video button and the "No, thanks" link
//
// Lighting overrides: a plum-to-gold gradient sky, a flat warm ambient, the room's sun with soft
// shadows, shadow distance 30.
//
// The camera frames the reference phone's portrait picture: the keys in the upper quarter (below
// the heads-up panel), the chests in the middle, the buttons in the bottom third.

#include "engine/math/Vector3.h"
#include "meta/chestroom/ChestOpeningMetaMiniGameManager.h"

namespace game {

inline const engine::Vector3 kChestRoomOrigin{1000.0f, 0.0f, 0.0f};
inline constexpr const char* kChestRoomCameraName = "ChestRoomCamera";

ChestOpeningMetaMiniGameManager& BuildChestRoom();

}  // namespace game
