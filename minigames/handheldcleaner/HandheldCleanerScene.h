#pragma once
// The template of the hand-held vacuum mini-game:
//
//   HandheldCleaner             HandheldCleanerMinigameManager, ToolSetHandler (stored inactive)
//     Sun                       soft sun from the upper front; sky and warm ambient as overrides
//     HandheldCamera            frames the work area in the upper two thirds of a portrait screen
//     Levels/Level_Na|Nb|Nc     the level variants (HandheldCleanerLevels.h), all inactive
//     CleanParticle             a sparkle burst over the work area, shown by the success step
//     HandheldCanvas            the mini-game's canvas: the full-screen input surface with the
//                               vacuum relay input that every tool listens to, and the tool
//                               picker's strip
//
// The picker's variant i owns tool i of every level: showing a variant shows that tool in the
// level that is active (the other levels stay inactive with their tools).

#include "engine/core/Prefab.h"

namespace game::handheldcleaner {

engine::Prefab MakeHandheldCleanerPrefab();

// Object names inside the template, for tests and the scripted player.
inline constexpr const char* kHandheldCameraName = "HandheldCamera";
inline constexpr const char* kCleanParticleName = "CleanParticle";
inline constexpr const char* kInputSurfaceName = "InputSurface";

// The price of the bought tool variant, in primary money.
inline constexpr int kBoughtToolPrice = 300;

}  // namespace game::handheldcleaner
