/*
 * Carries a component through its life, from first activation through enabling and disabling to
 * destruction. Activate and Deactivate pair OnEnable with OnDisable through _enableCalled, so
 * repeated calls run neither hook twice. Destruction deactivates first, then cuts the component
 * off from handles and lists before giving its memory to the world.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::FixedUpdate() { _hooks &= static_cast<std::uint8_t>(~hooks::Fixed); }
// With all three bits set, 7 & ~2 leaves 5: the fixed and late lists still keep the component.
void Component::Update() { _hooks &= static_cast<std::uint8_t>(~hooks::Update); }
void Component::LateUpdate() { _hooks &= static_cast<std::uint8_t>(~hooks::Late); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _dead) return;
    _enabled = enabled;
    if (!_gameObject->ActiveInHierarchy()) return;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Component::Activate() {
    if (_dead || !_gameObject->ActiveInHierarchy()) return;
    World& world = World::Current();
    // Returns before any flag changes, so a later Activate call starts from the same state.
    if (world.InWakeBatch()) {
        world.QueueActivation(*this);
        return;
    }
    if (!_awoken) {
        _awoken = true;
        Awake();
        // Awake may have destroyed this component or deactivated its object, and OnEnable must not
        // follow then.
        if (_dead || !_gameObject->ActiveInHierarchy()) return;
    }
    if (_enabled && !_enableCalled) {
        _enableCalled = true;
        OnEnable();
        if (!_started && !_startQueued && !_dead) world.QueueStart(*this);
    }
}

void Component::Deactivate() {
    if (!_enableCalled) return;
    _enableCalled = false;
    OnDisable();
}

void Component::RequestDestroy() { World::Current().QueueDestroy(*this); }

void Component::DestroyNow() {
    if (_dead || _gameObject->_inDestruction) return;  // going with its object
    if (this == &_gameObject->transform()) {
        // The transform goes only with its object.
        Object::DestroyImmediate(*_gameObject);
        return;
    }
    World& world = World::Current();
    Deactivate();
    _dead = true;
    if (_awoken) OnDestroy();
    if (_isHost) world.NotifyHostDestroyed(*this);
    world.DropFromLists(*this);
    // Event handlers bound to this component count as gone from here on.
    Life()->target = nullptr;
    auto& list = _gameObject->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            // Ownership moves out first, so the erase removes an empty pointer, not the object
            // whose method is running.
            world.Bury(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

}  // namespace engine
