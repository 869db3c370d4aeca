#pragma once
// Template members of World.

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T& World::GetSystem() {
    auto it = _systemIndex.find(std::type_index(typeid(T)));
    if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>(*this);
    T& system = *owned;
    _systemIndex.emplace(std::type_index(typeid(T)), owned.get());
    _systems.push_back(std::move(owned));
    return system;
}

template <class T>
T* World::FindSystem() const {
    auto it = _systemIndex.find(std::type_index(typeid(T)));
    return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
}

template <class F>
void World::ForEachObject(bool includeInactive, F&& visit) {
    // The active scene first, then the others in load order (the persistent scene is [0]).
    auto walk = [&](Scene& s) {
        for (std::size_t i = 0; i < s.Roots().size(); ++i) s.Roots()[i]->gameObject().VisitPreOrder(includeInactive, visit);
    };
    walk(*_activeScene);
    for (auto& s : _scenes)
        if (s.get() != _activeScene) walk(*s);
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachObject(includeInactive, [&](const GameObject& go) {
        if (!found) found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachObject(includeInactive, [&](const GameObject& go) {
        for (T* c : go.GetComponents<T>()) out.push_back(c);
        return true;
    });
    return out;
}

}  // namespace engine
