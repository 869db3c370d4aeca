#pragma once
// The template of the tyre-cleaning mini-game:
//
//   TyreCleaning          TierCleaningMiniGameManager, ToolSetHandler (stored inactive); its level
//                         templates (TyreCleaningLevels.h) are instantiated under it
//     Sun                 a bright workshop light from the upper front; sky and ambient overrides
//     TyreCanvas          the mini-game's canvas: the full-screen input surface with the d-pad
//                         (TierCleaningInputManager) and the tool picker's strip
//
// The picker's icons are the hose guns of the three variants; each variant's pieces are the guns
// of its number in both hoses, registered by the manager after activation.

#include "engine/core/Prefab.h"

namespace game::tyrecleaning {

engine::Prefab MakeTyreCleaningPrefab();

inline constexpr const char* kInputSurfaceName = "InputSurface";
// The price of the bought tool variant, in primary money.
inline constexpr int kBoughtToolPrice = 300;

}  // namespace game::tyrecleaning
