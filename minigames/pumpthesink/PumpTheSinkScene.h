#pragma once
// The template of the sink mini-game:
//
//   PumpTheSink          PumpTheSinkMinigameManager, ToolSetHandler, Animator ("Idle", then
//                        "Finish_Animation": the sparkle shows, the faucet's handle gives a happy
//                        turn, and the clip's last event ends the mini-game), AnimEventTriggerDetector
//                        (stored inactive)
//     Sun                a soft sun from the upper front; sky and warm ambient as overrides
//     SinkCamera         looks down into the sink from the front: the sink and the plunger in the
//                        upper two thirds of a portrait screen
//     Bathroom           sky-blue tiles, a mint counter, the white basin with its drain, the faucet
//     Water              the murky pool over the drain (SinkWaterLevel), shrinking stroke by stroke
//     Plungers           the three plunger variants on the drain (PumpTheSinkPlungers.h), inactive
//     CleanParticle      the sparkle burst over the clear basin
//     SinkCanvas         the full-screen input surface with PumpTheSinkInput, and the tool
//                        picker's strip at the lower right
// The template lists the two front offers; both unlock the rewarded plunger for a video.

#include "engine/core/Prefab.h"

namespace game::pumpthesink {

inline constexpr const char* kCleanParticleName = "CleanParticle";

engine::Prefab MakePumpTheSinkPrefab();

// Object names inside the template, for tests and the scripted player.
inline constexpr const char* kSinkCameraName = "SinkCamera";
inline constexpr const char* kSinkCanvasName = "SinkCanvas";
inline constexpr const char* kInputSurfaceName = "InputSurface";

// The price of the bought plunger, in primary money.
inline constexpr int kBoughtPlungerPrice = 250;
// Seconds of "Finish_Animation" up to its closing event.
inline constexpr float kFinishAnimationSeconds = 1.2f;

}  // namespace game::pumpthesink
