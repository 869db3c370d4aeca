#pragma once
// Implemented by components that want collision events: the counterpart of ITriggerHandler for
// solid contacts. The Collision record describes the other side and the contact points of this
// physics step; it is valid for the duration of the call and may be copied.

namespace engine {

class Collision;

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace engine
