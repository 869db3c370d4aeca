#pragma once
// An event placed in an animation clip: at clip time `time` (seconds) the animator calls
// `functionName` with `stringParameter` on the components of the animated object (see
// IAnimationEventReceiver.h for how they receive it).

#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;  // empty when the event carries no text
};

}  // namespace engine
