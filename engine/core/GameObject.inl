#pragma once
// Template members of GameObject that walk the hierarchy.

#include "engine/core/Transform.h"

namespace engine {

template <class F>
void GameObject::VisitPreOrder(bool includeInactive, F&& visit) const {
    if (!includeInactive && !_activeInHierarchy) return;
    if (!visit(*this)) return;
    for (Transform* child : _transform->Children()) {
        child->gameObject().VisitPreOrder(includeInactive, visit);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitPreOrder(includeInactive, [&](const GameObject& go) {
        if (!found) found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitPreOrder(includeInactive, [&](const GameObject& go) {
        for (const auto& c : go._components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_dead) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->Parent()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go._activeInHierarchy) continue;
        if (T* found = go.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = _transform; t; t = t->Parent()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go._activeInHierarchy) continue;
        for (T* found : go.GetComponents<T>()) out.push_back(found);
    }
    return out;
}

}  // namespace engine
