/*
 * Stores a scene's owned objects in an unordered array, each object remembering its slot, apart
 * from the ordered list of root transforms.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* Scene::FindRoot(const std::string& name) const {
    for (Transform* t : _roots)
        if (t->gameObject().Name() == name) return &t->gameObject();
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
    go->_scene = this;
    go->_slot = _objects.size();
    _objects.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& go) {
    const std::size_t slot = go._slot;
    std::unique_ptr<GameObject> owned = std::move(_objects[slot]);
    // Fills the hole with the last object, so nothing else shifts: releasing slot 1 of 4 moves the
    // object in slot 3 to slot 1 and updates its stored slot.
    if (slot + 1 != _objects.size()) {
        _objects[slot] = std::move(_objects.back());
        _objects[slot]->_slot = slot;
    }
    _objects.pop_back();
    return owned;
}

void Scene::AddRoot(Transform& t) { _roots.push_back(&t); }

void Scene::RemoveRoot(Transform& t) { std::erase(_roots, &t); }

// Transfers ownership only; callers update the root lists.
void Scene::MoveSubtree(Transform& root, Scene& to) {
    root.gameObject().VisitPreOrder(true, [&](const GameObject& go) {
        to.Adopt(Release(const_cast<GameObject&>(go)));
        return true;
    });
}

}  // namespace engine
