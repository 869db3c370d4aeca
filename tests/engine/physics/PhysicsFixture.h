#pragma once
// Shared pieces of the physics tests: a world stepped in whole fixed steps, bodies of each kind,
// and a component that records the trigger and collision events it receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

// How a body is made and moved.
enum class BodyKind { Static, KinematicByTransform, KinematicByMove, Dynamic };

inline const char* Name(BodyKind kind) {
    switch (kind) {
        case BodyKind::Static:
            return "static";
        case BodyKind::KinematicByTransform:
            return "kinematic(transform)";
        case BodyKind::KinematicByMove:
            return "kinematic(MovePosition)";
        case BodyKind::Dynamic:
            return "dynamic";
    }
    return "?";
}

// One received event: "TriggerEnter other", "CollisionStay other", ...
struct EventLog : Component, ITriggerHandler, ICollisionHandler {
    std::vector<std::string> events;
    std::vector<Collision> collisions;  // the records of collision events, in order

    void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { AddCollision("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { AddCollision("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { AddCollision("CollisionExit", c); }

    // The events without the name of the other side.
    std::vector<std::string> Phases() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.substr(0, e.find(' ')));
        return out;
    }
    int Count(const std::string& phase) const {
        int n = 0;
        for (const auto& e : events) n += e.rfind(phase, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    void Add(const char* phase, Collider& other) {
        events.push_back(std::string(phase) + " " + other.gameObject().Name());
    }
    void AddCollision(const char* phase, const Collision& c) {
        events.push_back(std::string(phase) + " " + (c.collider() ? c.collider()->gameObject().Name() : "?"));
        collisions.push_back(c);
    }
};

inline constexpr double kStep = 0.02;  // one frame of this length runs exactly one fixed step

// A body with a box collider of `size` at `position`, without gravity unless asked.
inline GameObject& MakeBox(const std::string& name, BodyKind kind, Vector3 position,
                           Vector3 size = Vector3::one, bool trigger = false, bool gravity = false) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    auto& box = go.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    if (kind != BodyKind::Static) {
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetUseGravity(gravity);
        rb.SetIsKinematic(kind != BodyKind::Dynamic);
    }
    return go;
}

// A dynamic ball with gravity.
inline GameObject& MakeBall(const std::string& name, Vector3 position, float radius = 0.5f) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<SphereCollider>().SetRadius(radius);
    go.AddComponent<Rigidbody>();
    return go;
}

// Moves a body towards `target` for the coming step the way its kind is moved.
inline void MoveTowards(GameObject& go, BodyKind kind, Vector3 target) {
    switch (kind) {
        case BodyKind::Static:
        case BodyKind::KinematicByTransform:
            go.transform().SetPosition(target);
            break;
        case BodyKind::KinematicByMove:
            go.GetComponent<Rigidbody>()->MovePosition(target);
            break;
        case BodyKind::Dynamic:
            go.GetComponent<Rigidbody>()->SetVelocity((target - go.transform().Position()) / float(kStep));
            break;
    }
}

// A test with one world, stepped in whole fixed steps.
class PhysicsTest : public ::testing::Test {
protected:
    void Step(int frames = 1) { world.Step(frames, kStep); }

    TestWorld world;
};

}  // namespace engine::test
