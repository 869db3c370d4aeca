#pragma once
// Implemented by components that want trigger events. A component that derives from both
// Component and ITriggerHandler receives them while it is active and enabled, when a collider on
// its object (or a collider attached to the rigidbody on its object) starts, keeps or stops
// overlapping a trigger. See engine/physics/PhysicsWorld.h for when the events fire.
//
//   struct Bin : engine::Component, engine::ITriggerHandler {
//       void OnTriggerEnter(engine::Collider& other) override { ... }
//   };
//
// `other` is the collider on the other side; it is valid for the duration of the call (keep a
// Ref<Collider> to hold on to it).

namespace engine {

class Collider;

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
