/*
 * Frees a clump from the vase exactly once, whether the brush touches it or ThrowAway is called.
 * Both ways end in PushOff, and the two flags shut out any later call.
 */
#include "minigames/vaseclean/CollideForceScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game::vaseclean {

void CollideForceScript::OnTriggerEnter(engine::Collider& other) {
    if (_collected || _pushedOff) return;
    if (other.gameObject().Layer() != CollisionLayerIndex) return;
    // Set before the push and the event, so a listener that calls ThrowAway on this clump changes
    // nothing.
    _collected = true;
    PushOff();
    OnCollected.Raise();
}

void CollideForceScript::ThrowAway() {
    if (_collected || _pushedOff) return;
    PushOff();
}

void CollideForceScript::PushOff() {
    // Marked before the body is looked up, so a clump without one also counts as pushed off and
    // warns only once.
    _pushedOff = true;
    if (engine::Transform* parent = Newparent.Get()) transform().SetParent(parent, true);
    engine::Rigidbody* body = gameObject().GetComponentInChildren<engine::Rigidbody>(true);
    if (!body) {
        engine::log::Warn("CollideForceScript: '{}' has no physics body; it stays on the vase", gameObject().Name());
        return;
    }
    // The body is made dynamic before the push: a kinematic body ignores forces.
    body->SetUseGravity(true);
    body->SetIsKinematic(false);
    const float a = engine::Random::Range(-ForceOffsetX, ForceOffsetX);
    // The range starts at 0, so with a positive ForceOffsetY the push never points downward, while
    // the other two axes can go either way.
    const float b = engine::Random::Range(0.0f, ForceOffsetY);
    const float c = engine::Random::Range(-ForceOffsetZ, ForceOffsetZ);
    body->AddForce({a, b, c}, engine::ForceMode::Force);
    const float x = engine::Random::Range(-TorqueOffset, TorqueOffset);
    const float y = engine::Random::Range(-TorqueOffset, TorqueOffset);
    const float z = engine::Random::Range(-TorqueOffset, TorqueOffset);
    body->AddTorque({x, y, z}, engine::ForceMode::Force);
}

}  // namespace game::vaseclean
