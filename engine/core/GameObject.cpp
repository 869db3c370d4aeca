#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->_gameObject = this;
    t->_serial = World::Current().NextSerial();
    t->_awoken = t->_started = true;  // a transform has no hooks of its own
    _transform = t.get();
    _components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    World& world = World::Current();
    Scene& scene = parent ? parent->gameObject().GetScene() : world.ActiveScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& go = *owned;
    scene.Adopt(std::move(owned));
    if (parent) {
        go._transform->_parent = parent;
        parent->_children.push_back(go._transform);
        go._activeInHierarchy = parent->gameObject().ActiveInHierarchy();
    } else {
        scene.AddRoot(*go._transform);
    }
    go._transform->_enableCalled = go._activeInHierarchy;
    return go;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::Error("layer {} for '{}' is outside 0..31; ignored", layer, _name);
        return;
    }
    _layer = layer;
}

void GameObject::Attach(std::unique_ptr<Component> component, int executionOrder) {
    Component& c = *component;
    c._gameObject = this;
    c._executionOrder = executionOrder;
    c._serial = World::Current().NextSerial();
    _components.push_back(std::move(component));
    World::Current().RegisterComponent(c);
    if (_activeInHierarchy) c.Activate();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _inDestruction) return;
    _activeSelf = active;
    Transform* parent = _transform->Parent();
    RefreshActive(parent ? parent->gameObject()._activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    _transform->_enableCalled = now;
    World& world = World::Current();
    // Components added by these hooks are activated by Attach itself.
    // The transform (index 0) has no hooks but may host tasks.
    if (!now && _transform->_isHost) world.NotifyHostDeactivated(*_transform);
    const std::size_t count = _components.size();
    for (std::size_t i = 1; i < count && i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (now) {
            c.Activate();
        } else {
            c.Deactivate();
            if (c._isHost) world.NotifyHostDeactivated(c);
        }
        if (_activeInHierarchy != now) return;  // a hook flipped this object again
    }
    if (_transform->_children.empty()) return;
    // A child's hook may re-parent or destroy it (or a sibling), so walk a snapshot and skip the
    // children that have left this object meanwhile; children it gained are activated by SetParent.
    const std::vector<Ref<Transform>> children(_transform->_children.begin(), _transform->_children.end());
    for (const auto& child : children) {
        if (!child || child->_parent != _transform) continue;
        child->gameObject().RefreshActive(_activeInHierarchy);
        if (_activeInHierarchy != now) return;  // a hook flipped this object again
    }
}

void GameObject::RequestDestroy() { World::Current().QueueDestroy(*this); }

void GameObject::DestroyNow() {
    if (_inDestruction || _components.empty() || _transform->_dead) return;
    World& world = World::Current();

    // The whole subtree, parents first. From here on its hierarchy is frozen.
    std::vector<GameObject*> subtree;
    VisitPreOrder(true, [&](const GameObject& go) {
        subtree.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    for (GameObject* go : subtree) go->_inDestruction = true;

    for (GameObject* go : subtree) {
        for (std::size_t i = 0; i < go->_components.size(); ++i) {
            Component& c = *go->_components[i];
            if (i > 0) c.Deactivate();
            if (c._isHost && go->_activeInHierarchy) world.NotifyHostDeactivated(c);
        }
    }
    for (GameObject* go : subtree) {
        for (std::size_t i = 1; i < go->_components.size(); ++i) {
            Component& c = *go->_components[i];
            if (!c._dead && c._awoken) c.OnDestroy();
        }
    }
    for (GameObject* go : subtree) {
        for (auto& c : go->_components) {
            c->_dead = true;
            if (c->_isHost) world.NotifyHostDestroyed(*c);
            world.DropFromLists(*c);
            c->Life()->target = nullptr;
        }
        go->Life()->target = nullptr;
    }

    // Unlink the subtree's root; the rest goes with it.
    Transform& root = *_transform;
    if (root._parent) {
        std::erase(root._parent->_children, &root);
        root._parent = nullptr;
    } else {
        _scene->RemoveRoot(root);
    }
    for (GameObject* go : subtree) world.Bury(go->_scene->Release(*go));
}

}  // namespace engine
