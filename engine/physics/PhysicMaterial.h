#pragma once
// Surface properties of a collider: one friction coefficient (the solver uses a single value for
// static and sliding friction) and a bounciness in 0..1, each with a combine mode saying how the
// values of the two touching colliders make the value of the contact. When the two colliders
// ask for different modes, the one later in the order Average, Minimum, Multiply, Maximum wins,
// as in the familiar engine. The default is friction 0.6, bounciness 0, both averaged.

#include <algorithm>

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static constexpr float Combine(float a, PhysicMaterialCombine modeA, float b,
                                   PhysicMaterialCombine modeB) {
        switch (std::max(modeA, modeB)) {
            case PhysicMaterialCombine::Average:
                return (a + b) * 0.5f;
            case PhysicMaterialCombine::Minimum:
                return std::min(a, b);
            case PhysicMaterialCombine::Multiply:
                return a * b;
            case PhysicMaterialCombine::Maximum:
                return std::max(a, b);
        }
        return (a + b) * 0.5f;
    }
};

}  // namespace engine
