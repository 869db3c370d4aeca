#pragma once
// The template of the cheese-puff mini-game:
//
//   CheesyPuff                  CheesePuffMinigameManager (stored inactive)
//     Sun                       a warm late-afternoon sun; sky and ambient as overrides
//     CheesyCamera              looks down at the coffee table from the sofa's side
//     Room                      a honey wooden floor, a rug, the sofa's front behind the table
//     Table                     the coffee table; its top is a paintable plane dusted with cheese
//                               powder (its change counter against the clean wood) and a static
//                               collider the puffs rest on
//       TableWatch              the paint watch (ChangeCounterBehaviour, falling) that calls
//                               FinishGame once the dusty texels are down to kCleanShare
//     SnackBag                  the tipped-over snack bag the puffs spilled from
//     Puffs/Puff_i              kPuffCount cheese puffs: box collider, dynamic body, layer 13
//     Collector, Vacuum         the two tools (CheesyPuffTools.h)
//     PuffBurst                 the effect animator ("Start" shows a sparkle burst over the table)
//     CheesyCanvas              the canvas with two full-screen input surfaces: the collector's
//                               relay, and the vacuum's (inactive until the phase change)

#include "engine/core/Prefab.h"

namespace game::cheesypuff {

engine::Prefab MakeCheesyPuffPrefab();

inline constexpr const char* kCameraName = "CheesyCamera";
inline constexpr const char* kTableName = "Table";
inline constexpr const char* kCollectorSurfaceName = "CollectorInput";
inline constexpr const char* kVacuumSurfaceName = "VacuumInput";
inline constexpr int kPuffCount = 14;
// The share of the start's dusty texels left when the table counts as clean.
inline constexpr float kCleanShare = 0.05f;
// The table top's height and extent (x, z) around its centre.
inline constexpr float kTableTop = 0.42f;
inline constexpr float kTableCentreZ = 0.4f;
inline constexpr float kTableWidth = 3.6f;
inline constexpr float kTableDepth = 2.5f;

}  // namespace game::cheesypuff
