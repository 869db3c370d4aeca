#pragma once
// A template object ("prefab"): a name and a builder that fills a fresh root object with its
// children and components. Instantiate() runs the builder inside a wake batch, so Awake and
// OnEnable run after the whole object is built, in execution order.
//
// Code that must read a template's fields before instantiating it uses Prototype(): one
// inactive instance per world, built on first use and never woken (no Awake, no Start).

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_build); }

    // The builder's pose of the root is its local pose under `parent` when worldPositionStays is
    // false, and its world pose when true. The instance is named like the prefab.
    GameObject& Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    // The inactive prototype (built once per world). Throws std::logic_error for an empty prefab.
    GameObject& Prototype() const;
    // The component of type T on the prototype's root, or nullptr.
    template <class T>
    T* PrototypeComponent() const {
        return Prototype().GetComponent<T>();
    }

private:
    std::string _name;
    Builder _build;
    mutable Ref<GameObject> _prototype;
};

// Free-function form matching the familiar engine's call.
inline GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false) {
    return prefab.Instantiate(parent, worldPositionStays);
}

}  // namespace engine
