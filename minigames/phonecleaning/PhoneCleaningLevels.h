#pragma once
// The level variants of the phone-cleaning mini-game, one template each (CP_Gameplay on its root),
// instantiated by the manager under itself, all on the same desk spot under the template's camera:
//
//   0 "AEa"  a sky-blue phone: crumbs on its sunrise home screen, grey dust on its back; a coral
//            stick per stage, five collect points each; ends at once; a sparkle at the end
//   1 "AEb"  a coral phone: lint on its mint home screen, sand on its back; sunny-yellow sticks
//            with six points; each stage ends a second after its last piece (late finish)
//   2 "AEc"  a sunny-yellow phone: crumbs and lint on its lilac home screen, dust on its back;
//            sky-blue sticks with four and six points; only the first stage ends late; a sparkle
//
//   PhoneLevel_<id>           CP_Gameplay
//     Stage0, Stage1          CP_StageBehaviour (hidden until the stage starts)
//       Phone                 the phone as the stage shows it (PhoneModel.h), with its animator
//         Dirt/Piece<k>       the dirt pieces: CP_DirtPiece, a solid sphere collider, lumps of
//                             crumb, lint, dust or sand lying on the phone
//       StickRoot             the stage's stick (CleaningStickBuilder.h)
//     Finale                  the game-play animator, where the variant has one ("Exit": a
//                             sparkle burst over the phone)
//
// Each stage has exactly as many pieces as its stick has collect points.

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

namespace game::phonecleaning {

inline constexpr int kLevelCount = 3;
// Where the phone lies (level-local): on the desk mat, the middle of the camera's view.
inline const engine::Vector3 kPhoneRest{0.0f, 0.12f, 0.0f};

std::vector<engine::Prefab> MakePhoneLevels();

}  // namespace game::phonecleaning
