#pragma once
// A transition between two states of a layer, from one state or from any state.
//
// - Conditions all must hold: If / IfNot test a bool or trigger; Greater / Less compare a float
//   or int with the threshold; Equals / NotEqual compare an int with the threshold (rounded).
// - Without exit time the transition is taken as soon as its conditions hold (checked when the
//   animator updates). With exit time it is taken only at the moment the state's normalized time
//   reaches `exitTime` with its conditions holding then: once per pass for an exit time below 1
//   (at 0.8, 1.8, 2.8...), once for an exit time of 1 or more.
// - Taking a transition clears the triggers its conditions use, and switches at once (no
//   blending): the destination starts at its beginning.
// - `canTransitionToSelf` matters for any-state transitions only: when false, one whose
//   destination is the current state is skipped.
// A transition with neither conditions nor exit time would fire on every update; the animator
// logs and drops it, as it does one naming an unknown state or parameter.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized
    bool canTransitionToSelf = true;

    // Fluent set-up: `state.AddTransition("Open").When("Open")`.
    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                             float threshold = 0.0f) {
        conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorTransition& ExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& ToSelf(bool allowed) {
        canTransitionToSelf = allowed;
        return *this;
    }
};

}  // namespace engine
