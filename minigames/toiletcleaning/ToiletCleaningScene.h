#pragma once
// The template of the toilet-cleaning mini-game (one layout for every level of the kind):
//
//   ToiletCleaning       ToiletCleaningMiniGameManager, ToolSetHandler, Animator ("Outro": the
//                        sparkle bursts over the clean bowl, the flush button goes down and the
//                        toilet gives a happy bounce); stored inactive
//     Sun                a soft light from the upper front; sky and warm ambient as overrides
//     ToiletCamera       above the front of the toilet, looking down into the bowl
//     Bathroom, Toilet   (ToiletModel.h)
//     Glimmex            the cleaner bottle (GlimmexController, SquirtLanding) over the back of the
//                        bowl, its three skins (ToiletTools.h) and its Squirt (blue drops from the
//                        nozzle)
//     SquirtSpot         the cleaner's painter, placed on the bowl where the squirt lands
//     ToiletBrush        the brush (ToiletBrushController, stored disabled), waiting off screen to the
//                        right with its pitch set; Tilt holds its three skins and its BrushPainter
//                        (four white sphere brushes from the water's edge to the rim, shown while
//                        the finger is down)
//     Sparkle            the finishing burst over the bowl
//     ToiletCanvas       GlimmexInput (HoseInputManager) and BrushInput (ToiletBrushInputManager,
//                        hidden until the brush comes), each a full-screen input surface, and the
//                        tool picker's strip
//     MysteryOffer, SashimiOffer   the front offers (ToolPickerScene.h)
//
// When the cleaner stage ends, the brush's counter takes the bowl as it is as its reference, so
// it counts the texels the brush has scrubbed since. Both tools' thresholds are scaled to the
// texels the bowl's texture holds.

#include "engine/core/Prefab.h"

namespace game::toiletcleaning {

engine::Prefab MakeToiletCleaningPrefab();

// Object names inside the template, for tests and the scripted player.
inline constexpr const char* kCameraName = "ToiletCamera";
inline constexpr const char* kCanvasName = "ToiletCanvas";
inline constexpr const char* kGlimmexInputName = "GlimmexInput";
inline constexpr const char* kBrushInputName = "BrushInput";
inline constexpr const char* kSparkleName = "Sparkle";

// The price of the bought tool variant, in primary money.
inline constexpr int kBoughtToolPrice = 300;
// The bottle's steering half-ranges.
inline constexpr float kMaxX = 1.55f;
inline constexpr float kMaxZ = 1.8f;

}  // namespace game::toiletcleaning
