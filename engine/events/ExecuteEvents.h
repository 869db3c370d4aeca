#pragma once
// Finding and calling pointer handlers on game objects.
//
// - A handler of kind H is a component implementing H that is active and enabled at the moment
//   of the call and not waiting for a deferred Destroy; other components never receive anything.
// - Execute(go, call) calls every handler of kind H on `go` itself, in component order.
// - GetEventHandler(start) bubbles: the first object from `start` up through its parents that has a
//   handler of kind H (nullptr when none). ExecuteHierarchy(start, call) executes on that object and
//   returns a handle to it.
// - Handlers may add, remove, disable or destroy components and objects while they run: the
//   handlers of an object are collected before the first is called, and each is skipped if it died
//   or stopped being active and enabled meanwhile.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

struct ExecuteEvents {
    template <class H>
    static bool CanHandle(const GameObject& go) {
        for (const auto& c : go.Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying()) return true;
        return false;
    }

    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* go = start; go; go = Parent(*go))
            if (CanHandle<H>(*go)) return go;
        return nullptr;
    }

    template <class H, class F>
    static bool Execute(GameObject* go, F&& call) {
        if (!go) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : go->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying())
                handlers.emplace_back(*c);
        for (const Ref<Component>& ref : handlers) {
            Component* c = ref.Get();
            if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
        }
        return !handlers.empty();
    }

    // Returns the object executed on (empty when none, or when a handler destroyed it).
    template <class H, class F>
    static Ref<GameObject> ExecuteHierarchy(GameObject* start, F&& call) {
        Ref<GameObject> target(GetEventHandler<H>(start));
        Execute<H>(target.Get(), call);
        return target;
    }

    static GameObject* Parent(const GameObject& go) {
        Transform* parent = go.transform().Parent();
        return parent ? &parent->gameObject() : nullptr;
    }
};

}  // namespace engine
