#pragma once
// The dirty steering wheel and the car interior around it, built in code.
//
//   Dashboard          a rounded slate dashboard with two dials, vents and the steering column,
//                      under a windshield of sky
//   Wheel              the wheel, facing the camera on the plane the cloth's target lies on:
//                      a cream leather rim, three sky-blue spokes and a coral hub with a badge,
//                      one mesh (MergeParts) with one paintable dirt texture (grime over the
//                      parts' colours), its change counter against the clean texture, box
//                      colliders on kWheelLayer along its parts (the cloth's over-the-wheel ray)
//                      and the finish
//                      animator (stored disabled: enabled, it turns the wheel left, right and back)
//     WheelWatch       the paint watch (ChangeCounterBehaviour, falling) that reports the clean
//                      wheel once its dirty texels are down to kCleanShare of the start
//
// The wheel's centre is kWheelCentre; its rim's front lies on the plane z = kWheelPlaneZ.

#include "engine/anim/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/paint/ChangeCounter.h"
#include "minigames/shared/paint/ChangeCounterBehaviour.h"

namespace game::steerwheelclean {

inline constexpr int kWheelLayer = 9;
inline constexpr float kWheelPlaneZ = -0.5f;
inline constexpr float kRimRadius = 0.78f;
inline constexpr float kRimThickness = 0.075f;
inline const engine::Vector3 kWheelCentre{0.0f, 4.75f, kWheelPlaneZ + kRimThickness};
// The share of the start's dirty texels left when the wheel counts as clean.
inline constexpr float kCleanShare = 0.06f;

inline constexpr const char* kWheelName = "Wheel";

struct WheelParts {
    engine::Ref<engine::ChangeCounter> counter;
    engine::Ref<ChangeCounterBehaviour> watch;
    engine::Ref<engine::Animator> finishAnimator;
    int dirtyTexels = 0;
};

// The dashboard behind the wheel.
void BuildDashboard(engine::ObjectBuilder& root);
// The wheel under `root`.
WheelParts BuildWheel(engine::ObjectBuilder& root);

}  // namespace game::steerwheelclean
