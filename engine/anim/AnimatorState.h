#pragma once
// A state of an animator layer: the clip it plays, how fast, whether it loops, and the
// transitions out of it (checked in the order added, after the layer's any-state transitions).
//
// The playback rate is Animator::Speed() x `speed` x the float parameter `speedParameter` (when
// one is named). A negative rate plays backwards. A looping state wraps its clip; one that does
// not loop holds the clip's last pose while its normalized time keeps growing past 1.

#include <deque>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: an empty one-second state
    float speed = 1.0f;
    std::string speedParameter;  // float parameter multiplying the speed; empty for none
    bool loop = false;
    std::deque<AnimatorTransition> transitions;  // a deque, so references stay valid as it grows

    AnimatorTransition& AddTransition(std::string destinationState) {
        transitions.push_back(AnimatorTransition{});
        transitions.back().destination = std::move(destinationState);
        return transitions.back();
    }
};

}  // namespace engine
