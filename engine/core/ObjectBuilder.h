#pragma once
// A small fluent builder so scene code reads like its description:
//
//   Build("Sink", &room.transform())
//       .At({0, 0.9f, 1.2f}).Euler({0, 180, 0}).Scale({1.2f, 1, 1})
//       .Layer(8)
//       .With<Basin>([](Basin& b) { b.Depth = 0.3f; })
//       .Child("Tap", [](ObjectBuilder& tap) { tap.At({0, 0.4f, -0.2f}).With<Tap>(); });
//
// Modules add their own steps as functions taking an ObjectBuilder& (meshes, colliders...)
// and chain them with Apply().

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class ObjectBuilder {
public:
    explicit ObjectBuilder(GameObject& go) : _go(&go) {}

    GameObject& Get() const { return *_go; }
    operator GameObject&() const { return *_go; }
    Transform& transform() const { return _go->transform(); }

    // Local pose.
    ObjectBuilder& At(const Vector3& localPosition) {
        _go->transform().SetLocalPosition(localPosition);
        return *this;
    }
    ObjectBuilder& Euler(const Vector3& localEulerDegrees) {
        _go->transform().SetLocalEulerAngles(localEulerDegrees);
        return *this;
    }
    ObjectBuilder& Rotation(const Quaternion& localRotation) {
        _go->transform().SetLocalRotation(localRotation);
        return *this;
    }
    ObjectBuilder& Scale(const Vector3& localScale) {
        _go->transform().SetLocalScale(localScale);
        return *this;
    }
    ObjectBuilder& Scale(float uniform) { return Scale(Vector3(uniform, uniform, uniform)); }
    ObjectBuilder& Layer(int layer) {
        _go->SetLayer(layer);
        return *this;
    }
    ObjectBuilder& Tag(std::string tag) {
        _go->SetTag(std::move(tag));
        return *this;
    }
    ObjectBuilder& Active(bool active) {
        _go->SetActive(active);
        return *this;
    }

    // Adds a component and lets `configure` set its fields.
    template <class T, class F>
    ObjectBuilder& With(F&& configure) {
        configure(_go->AddComponent<T>());
        return *this;
    }
    template <class T>
    ObjectBuilder& With() {
        _go->AddComponent<T>();
        return *this;
    }
    // Adds a component and stores a handle to it (for references between objects).
    template <class T>
    ObjectBuilder& With(Ref<T>& out) {
        out = Ref<T>(_go->AddComponent<T>());
        return *this;
    }

    ObjectBuilder& Child(std::string name, const std::function<void(ObjectBuilder&)>& build) {
        ObjectBuilder child(GameObject::Create(std::move(name), &_go->transform()));
        build(child);
        return *this;
    }

    template <class F>
    ObjectBuilder& Apply(F&& step) {
        step(*this);
        return *this;
    }

private:
    GameObject* _go;
};

// A new object (in the active scene, or under `parent`), ready to be described.
inline ObjectBuilder Build(std::string name, Transform* parent = nullptr) {
    return ObjectBuilder(GameObject::Create(std::move(name), parent));
}

}  // namespace engine
