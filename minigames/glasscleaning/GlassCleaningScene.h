#pragma once
// The template of the glass-cleaning mini-game (one scene for every level of the kind):
//
//   GlassCleaning         GlassCleaningMiniGameManager, ToolSetHandler (stored inactive)
//     Sun                 a bright morning light; sky and warm ambient as overrides
//     CamContainer        leaned by the tool holder; GlassCamera in front of the window
//     Room                a peach wall, the window frame and its sill, a pot plant on the sill
//     Window              GlassCleaningGamePlay and its stage objects
//       DirtyGlass        the pane (kTextureSize texels square): a Paintable with a sky-blue clean
//                         face under grey-brown grime; CleanerCounter against the dirty start
//                         (its summed changes are the spray stage's measure) and WipeCounter
//                         against the clean pane (falls as the squeegee wipes)
//       CleanGlass        the clean pane behind it, seen once the dirty one is hidden
//       FinishShine       Animator "Finish": a shine sweeps across the clean pane, sparkles
//     ToolHolder          (GlassToolBuilder.h)
//     GlassCanvas         the input surface with the d-pad and the tool picker's strip
//
// Thresholds scale with the pane's texels: the spray stage ends when its summed changes pass
// 40 % of them, the wipe stage when fewer than 5 % still differ from the clean pane.

#include "engine/core/Prefab.h"

namespace game::glasscleaning {

engine::Prefab MakeGlassCleaningPrefab();

inline constexpr int kTextureSize = 256;
inline constexpr float kSprayShare = 0.40f;
inline constexpr float kWipeShare = 0.05f;
inline constexpr const char* kInputSurfaceName = "InputSurface";
inline constexpr int kBoughtToolPrice = 300;

}  // namespace game::glasscleaning
