#pragma once
// Behaviour attached to a game object. The world calls these hooks with the familiar engine
// semantics the game relies on:
//
//   Awake        once, when the object is first active in the hierarchy (at creation if it is).
//   OnEnable     each time the component becomes active and enabled.
//   Start        once, before the first Update of the first frame on which the component is
//                active and enabled: never at creation, so set-up code that runs right after
//                creation (a "before activation" hook) always runs before Start.
//   FixedUpdate  every fixed step, Update every frame, LateUpdate after all Updates: only
//                while active and enabled, and only after Start.
//   OnDisable    each time it stops being active and enabled (also just before destruction).
//   OnDestroy    once, when destroyed, if Awake ran.
//
// A class that does not override FixedUpdate, Update or LateUpdate costs nothing per frame: the
// base versions take the component off the matching per-frame list on their first call (so an
// override must never call `Component::Update()` itself).
//
// Order: by the class's execution order (`static constexpr int ExecutionOrder = -1000;` in the
// class; default 0, lower first), then by creation order. Objects created inside a wake batch
// (scene loads, prefab instantiation) are woken together in that order after the batch is built.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled: the state in which the per-frame hooks run.
    bool IsActiveAndEnabled() const { return _enableCalled; }

    int ExecutionOrder() const { return _executionOrder; }
    std::uint64_t CreationSerial() const { return _serial; }

    // Tasks and tweens mark their host so the world tells them when it deactivates or dies.
    void MarkAsHost() { _isHost = true; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentList;

    void RequestDestroy() override;
    void DestroyNow() override;

    // Runs Awake/OnEnable as the current active state asks; queues Start.
    void Activate();
    // Runs OnDisable if OnEnable ran.
    void Deactivate();

    GameObject* _gameObject = nullptr;  // the owner; a component never outlives it
    std::uint64_t _serial = 0;
    int _executionOrder = 0;
    std::uint8_t _hooks = 0;  // per-frame lists the component is still on (hooks:: bits)
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _activationQueued = false;
    bool _isHost = false;
    bool _dead = false;  // destruction under way: skipped by every list
};

// The execution order of a component class: its `ExecutionOrder` constant, or 0.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; })
        return T::ExecutionOrder;
    else
        return 0;
}

}  // namespace engine
