#pragma once
// A game object: a name, a tag, a layer (0 to 31), an active flag, one Transform and the
// components it owns. Objects are owned by their scene; code keeps `Ref<GameObject>` handles.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates an active object at the origin, in the active scene, or under `parent`.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);  // 0..31; others are logged and ignored

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& c = *owned;
        Attach(std::move(owned), ExecutionOrderOf<T>());
        return c;
    }

    // First component of type T (class or interface) on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_dead) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_dead) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first in sibling order; inactive objects only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Component;
    GameObject(std::string name, Scene& scene);

    void Attach(std::unique_ptr<Component> component, int executionOrder);
    void RequestDestroy() override;
    void DestroyNow() override;
    // Recomputes active-in-hierarchy for this subtree and runs the hooks of every change.
    void RefreshActive(bool parentActive);
    template <class F>
    void VisitPreOrder(bool includeInactive, F&& visit) const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _inDestruction = false;  // hierarchy is frozen while its destroy hooks run
    Scene* _scene;                    // the owning scene
    std::size_t _slot = 0;            // index in the scene's object list
    Transform* _transform = nullptr;  // _components[0]
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
