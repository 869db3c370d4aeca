#pragma once
// The template of the sink mini-game:
//
//   WashingDishes          WashingDishesMinigameManager (stored inactive)
//     Sun                  a soft sun from the upper front; sky and warm ambient as overrides
//     SinkCamera           in front of the sink, a little above it: the dish under the faucet in
//                          the upper middle of the screen, the pile at the left, the rack at the
//                          right, the counter's edge in the thumb's area
//     Sink                 a sky-blue counter with a steel basin, and the wire rack
//     Faucet               the chrome column; FaucetHolder, the spout that tilts while the water
//                          runs, with the water stream (WashingDishesFauncetBehaviour) and two
//                          soap-bubble systems at its mouth
//     DishPlace            where the dish being washed stands, facing the camera
//     WaterPainter         the painting tool where the stream meets the dish: a sphere brush
//                          reaching from the dish's centre to its rim, inactive until the water
//                          runs on a dish
//     SinkCanvas           the full-screen input surface with WashingDishesInputManager
// The level templates (WashingDishesLevels.h) are instantiated under the root at activation.

#include "engine/core/Prefab.h"

namespace game::washingdishes {

engine::Prefab MakeWashingDishesPrefab();

inline constexpr const char* kSinkCameraName = "SinkCamera";
inline constexpr const char* kWaterPainterName = "WaterPainter";

}  // namespace game::washingdishes
