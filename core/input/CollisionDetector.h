#pragma once
// Relays the physics contacts of its object as events, for code that lives on another object:
// TriggerEntered / TriggerStayed / TriggerExited with the other collider, and CollisionEntered /
// CollisionStayed / CollisionExited with the engine's contact record. Each is raised from the
// matching physics callback (only while the component is active and enabled); the arguments are
// valid for the duration of the raise. Events without subscribers are skipped.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"

namespace game {

class CollisionDetector final : public engine::Component,
                                public engine::ITriggerHandler,
                                public engine::ICollisionHandler {
public:
    engine::Event<engine::Collider&> TriggerEntered;
    engine::Event<engine::Collider&> TriggerStayed;
    engine::Event<engine::Collider&> TriggerExited;
    engine::Event<const engine::Collision&> CollisionEntered;
    engine::Event<const engine::Collision&> CollisionStayed;
    engine::Event<const engine::Collision&> CollisionExited;

    void OnTriggerEnter(engine::Collider& other) override { TriggerEntered.Raise(other); }
    void OnTriggerStay(engine::Collider& other) override { TriggerStayed.Raise(other); }
    void OnTriggerExit(engine::Collider& other) override { TriggerExited.Raise(other); }
    void OnCollisionEnter(const engine::Collision& collision) override { CollisionEntered.Raise(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { CollisionStayed.Raise(collision); }
    void OnCollisionExit(const engine::Collision& collision) override { CollisionExited.Raise(collision); }
};

}  // namespace game
