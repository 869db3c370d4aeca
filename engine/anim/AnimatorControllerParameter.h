#pragma once
// A parameter of an animator controller: a name (and its hash), a type and a default value.
// Triggers are bools that a transition using them clears when it is taken.

#include <cstdint>
#include <string>

namespace engine {

enum class AnimatorControllerParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace engine
