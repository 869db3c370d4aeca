#pragma once
// The template of the compressor-cleaner mini-game:
//
//   CompressorCleaner        CompressorCleanerMiniGameManager, ToolSetHandler (stored inactive)
//     Sun                    a soft sun from the upper front; sky and warm ambient as overrides
//     CompressorCamera       starts at the far start pose and moves in to the level's play pose
//     CameraStart            the start pose the camera returns to at the end
//     Controller             CompressorCleanerController: instantiates the level of the variant
//     CompressorCanvas       the full-screen drag surface (DragInputHandler) and the tool strip
//
// The picker's variants are the nozzle's three models, registered from the level instance.

#include "engine/core/Prefab.h"

namespace game::compressorcleaner {

engine::Prefab MakeCompressorCleanerPrefab();

inline constexpr const char* kCompressorCameraName = "CompressorCamera";
inline constexpr const char* kCompressorCanvasName = "CompressorCanvas";
inline constexpr const char* kInputSurfaceName = "InputSurface";

// The price of the bought nozzle, in primary money.
inline constexpr int kBoughtNozzlePrice = 300;

}  // namespace game::compressorcleaner
