#pragma once
// A snapshot of the state a layer is in (Animator::GetCurrentAnimatorStateInfo).
//
// - normalizedTime: passes since the state began; the integer part counts completed passes
//   (1.25 is a quarter into the second pass). It keeps growing past 1 in a state that does not
//   loop (whose pose then holds the clip's end) and goes negative when played backwards.
// - length: seconds one pass takes at the state's own rate, |speed x speedMultiplier| (the
//   animator's overall Speed() is not included); the clip's length when that rate is 0.
// - IsName accepts the state's name or "<layer name>.<state name>".
// A layer without states, or an animator without a controller, gives an info whose hashes are 0.

#include <string_view>

#include "engine/anim/NameHash.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const {
        const int h = NameHash(name);
        return shortNameHash != 0 && (h == shortNameHash || h == fullPathHash);
    }
};

}  // namespace engine
