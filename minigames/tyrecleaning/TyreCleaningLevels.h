#pragma once
// The level variants of the tyre-cleaning mini-game, one template each (TierCleaningGamePlay on
// its root), instantiated by the manager under itself:
//
//   0 "Ga"  a car tyre on a silver five-spoke rim, caked in brown mud, in a blue-grey garage
//   1 "Gb"  a sports tyre on a gold rim under grey road grime, in a white workshop
//   2 "Gc"  an off-road tyre with chunky tread on a sky-blue rim under olive mud, in a mint shed
//
//   TyreLevel_<id>
//     CamContainer            leaned by the hose holder; LevelCamera 6.4 units in front
//     Garage                  back wall and floor
//     Tyre                    Animator ("Finish": one happy turn)
//       Tread                 the black torus around
//       Sidewall              the dirty face: a Paintable ring (kTextureSize texels square; the
//                             corners outside the ring are clean and never painted), with its
//                             two ChangeCounters: FoamCounter against the dirty start (rises as
//                             foam covers it) and RinseCounter against the clean face (falls as
//                             the water rinses foam and mud off)
//       CleanSidewall         the clean face behind it, seen once the dirty one is hidden
//       Rim                   rim, spokes, hub and bolts
//     Stages/Stage0|Stage1
//     HoseHolder              (TyreHoseBuilder.h)
//     CleanParticle           sparkles over the tyre, shown by the finish
//
// Thresholds scale with the texels on the ring: the foam stage ends when more than 75 % of them
// were foamed, the rinse stage when fewer than 6 % still differ from the clean face.

#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/ui/Sprite.h"

namespace game::tyrecleaning {

inline constexpr int kLevelCount = 3;
inline constexpr int kTextureSize = 256;
inline constexpr float kFoamShare = 0.75f;
inline constexpr float kRinseShare = 0.06f;

// The three level templates, in variant order.
std::vector<engine::Prefab> MakeTyreLevels();

// Texels of the tyre face's texture that lie on the ring (the paintable part).
int RingTexelCount();

}  // namespace game::tyrecleaning
