#pragma once
// The template of the mall-cleaning mini-game:
//
//   MallCleaning          MallCleaningMinigameManager, ToolSetHandler (stored inactive)
//     Sun                 a bright, even light; sky and ambient as overrides
//     MallCamera          looks down at the floor from the player's side
//     MallCanvas          the input surface with MallCleanerInputManager, the tool picker's strip
//     Mall                a pale marble floor at y -10 under grey scuffs and brown spills (the
//                         dirty plane, with a colour counter of its clean colour), low mint
//                         kerbs that stop the machine, and behind them the shop fronts with
//                         coloured awnings, pillars and planters
//     Machine             the floor machine: a physics body (no gravity, height and rotation held
//                         by constraints, drag), a sphere collider, MallCleanerController and the
//                         floor painter under its deck; Skin_0..2, the three looks of the tool
//                         picker's variants (teal, sunny yellow, violet with a gold beacon)
//     FinishShow          the finish animation (its animator is off until the finish): a gold
//                         ring swells over the floor and a sparkle burst plays
//
// The floor's texture is 576 x 480 texels (276480), so the machine's threshold of 261500 clean
// texels is reached with about 95 % of the floor clean; the grime starts on a little over half of
// it.

#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game::mallcleaning {

engine::Prefab MakeMallCleaningPrefab();

inline constexpr const char* kMallCameraName = "MallCamera";
inline constexpr const char* kMachineName = "Machine";
inline constexpr const char* kFinishShowName = "FinishShow";

inline const engine::Vector3 kFloorCentre{0.0f, -10.0f, 1.2f};
inline const engine::Vector2 kFloorSize{9.0f, 7.5f};
inline constexpr float kBrushRadius = 0.75f;
inline constexpr int kToolVariantCount = 3;
// The price of the bought machine, in primary money.
inline constexpr int kBoughtToolPrice = 300;

}  // namespace game::mallcleaning
