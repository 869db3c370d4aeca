#pragma once
// The finishing sparkle: a one-shot burst of gold, white and mint specks that plays when its
// object is shown (the mini-games keep it inactive until the success step).
//
//     root.Child("CleanParticle", [&](ObjectBuilder& b) { stage::SparkleBurst(b, centre, 0.6f); });
//
// The burst stands at `at` (local to the builder's parent), points up and leaves the object
// inactive; `radius` is the hemisphere the specks start in, and the count grows with it.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Vector3.h"

namespace game::stage {

void SparkleBurst(engine::ObjectBuilder& b, const engine::Vector3& at, float radius = 0.6f);

// The burst played by an animator trigger: `b` gets an Animator whose `trigger` shows the burst
// (its child "Sparkle") for 1.6 s; it then hides until the trigger comes again.
engine::Animator& TriggeredSparkleBurst(engine::ObjectBuilder& b, const engine::Vector3& at, float radius,
                                        const std::string& trigger);

}  // namespace game::stage
