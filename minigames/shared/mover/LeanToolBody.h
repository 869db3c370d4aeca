#pragma once
// The physics body of a lean-moved tool, as the scenes build it: no gravity, its height and its
// rotation held by constraints (the lean step writes the rotation itself and the tool glides on
// the ground), and a drag that brings it to rest once the finger stops pushing.

#include "engine/core/ObjectBuilder.h"
#include "engine/physics/Rigidbody.h"

namespace game {

inline engine::Rigidbody& AddLeanToolBody(engine::ObjectBuilder& b, float mass, float drag) {
    engine::Rigidbody& body = b.Get().AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(mass);
    body.SetDrag(drag);
    body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                        engine::RigidbodyConstraints::FreezeRotation);
    return body;
}

}  // namespace game
