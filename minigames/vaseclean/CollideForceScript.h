#pragma once
// A clump of dirt stuck to the vase: a trigger collider with a kinematic physics body without
// gravity (on the clump or a child) until the brush knocks it off.
//
// - Trigger enter, while not collected, by a collider whose object is on CollisionLayerIndex (the
//   brush's layer): it is collected, re-parented under Newparent when one is set (keeping its world
//   pose), pushed off (below), and OnCollected is raised. A second touch does nothing.
// - ThrowAway(): when not collected, pushes it off the same way but leaves it uncounted and raises
//   nothing (the finish clears the vase of what is left).
// - The push, on the first physics body found on the clump or below it: a plain force (a, b, c)
//   with a in [-ForceOffsetX, ForceOffsetX], b in [0, ForceOffsetY], c in [-ForceOffsetZ,
//   ForceOffsetZ], drawn in that order, and a plain torque of three values in [-TorqueOffset,
//   TorqueOffset] (x, y, z); gravity goes on and the body stops being kinematic before the force
//   is added, since a kinematic body ignores forces and the clump would only drop.
//
// Choices: a clump without a physics body is logged and stays where it is (still counted when hit).
// A clump once pushed off (thrown away or collected) never counts again, so a clump the brush
// meets in the air after the finish raises nothing.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ITriggerHandler.h"

namespace game::vaseclean {

class CollideForceScript final : public engine::Component, public engine::ITriggerHandler {
public:
    engine::Event<> OnCollected;

    int CollisionLayerIndex = 0;
    float ForceOffsetX = 0.0f;
    float ForceOffsetY = 0.0f;
    float ForceOffsetZ = 0.0f;
    float TorqueOffset = 0.0f;
    engine::Ref<engine::Transform> Newparent;

    void OnTriggerEnter(engine::Collider& other) override;
    void ThrowAway();

    bool IsCollected() const { return _collected; }
    bool IsPushedOff() const { return _pushedOff; }

private:
    void PushOff();

    bool _collected = false;
    bool _pushedOff = false;
};

}  // namespace game::vaseclean
