/*
 * Turns a stored builder into game objects: a fresh copy for each Instantiate() call, or one
 * cached inactive copy that is built again once its handle reads empty.
 */
#include "engine/core/Prefab.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject& Prefab::Instantiate(Transform* parent, bool worldPositionStays) const {
    if (!_build) throw std::logic_error("instantiated an empty prefab");
    // Opened before the root exists, so components wake only after building and parenting, when
    // the batch closes on return.
    World::WakeBatch batch;
    GameObject& root = GameObject::Create(_name);
    _build(root);
    if (parent) root.transform().SetParent(parent, worldPositionStays);
    return root;
}

GameObject& Prefab::Prototype() const {
    if (GameObject* existing = _prototype.Get()) return *existing;
    if (!_build) throw std::logic_error("asked an empty prefab for its prototype");
    World& world = World::Current();
    GameObject& holder = GameObject::Create("[prototype] " + _name);
    holder.SetActive(false);  // nothing under it is ever woken
    world.DontDestroyOnLoad(holder);
    GameObject& root = GameObject::Create(_name, &holder.transform());
    _build(root);
    _prototype = Ref<GameObject>(root);
    return root;
}

}  // namespace engine
