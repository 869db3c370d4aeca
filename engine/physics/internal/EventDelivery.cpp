/*
 * Delivers one trigger or collision event to the handler components on both sides of a collider
 * pair. HandlersOn and HandlersOf report which handler kinds are active, so a caller can work out
 * toA and toB before asking for a delivery. DeliverTrigger and DeliverCollision then collect each
 * side's receiving objects, take handles to them in a Guard, and let CallSide run A's handlers
 * before B's. Handlers may change the scene as they run, so liveness and enabled state are tested
 * again before each call.
 */
#include "engine/physics/internal/EventDelivery.h"

#include <array>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

struct CollisionAccess {
    // Builds the event as one receiver sees it. `mirror` flips only the normals; the caller must
    // already have negated the velocity. With a normal of (0,1,0) and a velocity of (0,-3,0) for
    // A, B gets (0,-1,0) and (0,3,0). A null `contacts` with a count of 0 gives an empty list.
    static void Fill(Collision& c, const Ref<Collider>& other, const Ref<Rigidbody>& otherBody,
                     Vector3 relativeVelocity, const ContactPoint* contacts, std::size_t count, bool mirror) {
        c._other = other;
        c._otherBody = otherBody;
        c._relativeVelocity = relativeVelocity;
        c._contacts.assign(contacts, contacts + count);
        if (mirror)
            for (ContactPoint& p : c._contacts) p.normal = -p.normal;
    }
};

namespace {

// The handler interfaces of a component class. A class implements the same interfaces for its
// whole life, so the answer is kept per type: cross-casts that fail are slow, and every step
// asks for every touching object.
std::uint8_t HandlersOfType(Component& component) {
    struct Known {
        const std::type_info* type;
        std::uint8_t bits;
    };
    static std::vector<Known> known;  // immutable facts about types, never per-world state
    // typeid on a reference to a polymorphic object yields its most derived class, so each
    // concrete component class gets its own entry.
    const std::type_info* type = &typeid(component);
    for (const Known& k : known)
        if (k.type == type) return k.bits;
    // A class with both interfaces gets both bits, and one with neither is stored as 0, so its
    // failed casts are not repeated either.
    std::uint8_t bits = 0;
    if (dynamic_cast<ITriggerHandler*>(&component)) bits |= kTriggerHandlers;
    if (dynamic_cast<ICollisionHandler*>(&component)) bits |= kCollisionHandlers;
    known.push_back(Known{type, bits});
    return bits;
}

// The objects that receive one side's events: the collider's and, when different, its body's.
struct Side {
    std::array<GameObject*, 2> objects{};
    int count = 0;

    Side(Collider& collider, Rigidbody* body) {
        objects[0] = &collider.gameObject();
        count = 1;
        // When the body sits on the collider's own object it is not added again; otherwise its
        // handlers would hear the same event twice.
        if (body && &body->gameObject() != objects[0]) objects[count++] = &body->gameObject();
    }
};

template <class Handler>
constexpr std::uint8_t BitOf() {
    return std::is_same_v<Handler, ITriggerHandler> ? kTriggerHandlers : kCollisionHandlers;
}

// Handles to everything a delivery touches, taken before the first handler runs.
struct Guard {
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    // With a count of 1 the second handle stays empty, and CallSide passes over it.
    std::array<Ref<GameObject>, 2> objectsA, objectsB;

    Guard(Collider& colliderA, Rigidbody* rigidA, const Side& sideA, Collider& colliderB, Rigidbody* rigidB,
          const Side& sideB)
        : a(colliderA), b(colliderB), bodyA(rigidA), bodyB(rigidB) {
        for (int i = 0; i < sideA.count; ++i)
            objectsA[static_cast<std::size_t>(i)] =
                Ref<GameObject>(sideA.objects[static_cast<std::size_t>(i)]);
        for (int i = 0; i < sideB.count; ++i)
            objectsB[static_cast<std::size_t>(i)] =
                Ref<GameObject>(sideB.objects[static_cast<std::size_t>(i)]);
    }
    bool Alive() const { return a && b; }
};

// Calls `call` on every active, enabled Handler of the objects, while both colliders live.
template <class Handler, class Call>
void CallSide(const std::array<Ref<GameObject>, 2>& objects, const Guard& guard, Call&& call) {
    for (const Ref<GameObject>& object : objects) {
        // The component list is fetched and its size checked again on every pass, because a
        // handler may add or remove components or destroy the object.
        for (std::size_t k = 0;; ++k) {
            if (!guard.Alive()) return;
            if (!object) break;
            const auto& components = object->Components();
            if (k >= components.size()) break;
            Component* c = components[k].get();
            // The cached bit is tested before the cast, so the cross-cast below runs only for
            // classes known to implement Handler and its result can be dereferenced.
            if (!c->IsActiveAndEnabled() || !(HandlersOfType(*c) & BitOf<Handler>())) continue;
            call(*dynamic_cast<Handler*>(c));
        }
    }
}

void CallTrigger(ITriggerHandler& h, ContactPhase phase, Collider& other) {
    switch (phase) {
        case ContactPhase::Enter:
            h.OnTriggerEnter(other);
            break;
        case ContactPhase::Stay:
            h.OnTriggerStay(other);
            break;
        case ContactPhase::Exit:
            h.OnTriggerExit(other);
            break;
    }
}

void CallCollision(ICollisionHandler& h, ContactPhase phase, const Collision& collision) {
    switch (phase) {
        case ContactPhase::Enter:
            h.OnCollisionEnter(collision);
            break;
        case ContactPhase::Stay:
            h.OnCollisionStay(collision);
            break;
        case ContactPhase::Exit:
            h.OnCollisionExit(collision);
            break;
    }
}

}  // namespace

std::uint8_t HandlersOn(const GameObject& object) {
    std::uint8_t bits = 0;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled()) bits |= HandlersOfType(*c);
    return bits;
}

// Adds the bits of the body's object only when it differs from the collider's, the same rule Side
// uses to choose receivers.
std::uint8_t HandlersOf(const Collider& collider, const Rigidbody* body) {
    std::uint8_t bits = HandlersOn(collider.gameObject());
    if (body && &body->gameObject() != &collider.gameObject()) bits |= HandlersOn(body->gameObject());
    return bits;
}

void DeliverTrigger(ContactPhase phase, Collider& a, Rigidbody* bodyA, Collider& b, Rigidbody* bodyB,
                    bool toA, bool toB) {
    if (!toA && !toB) return;
    const Side sideA(a, bodyA), sideB(b, bodyB);
    const Guard guard(a, bodyA, sideA, b, bodyB, sideB);
    if (toA)
        CallSide<ITriggerHandler>(guard.objectsA, guard,
                                  [&](ITriggerHandler& h) { CallTrigger(h, phase, *guard.b); });
    if (toB)
        CallSide<ITriggerHandler>(guard.objectsB, guard,
                                  [&](ITriggerHandler& h) { CallTrigger(h, phase, *guard.a); });
}

// `contacts` is read again for B after A's handlers have run, so the caller's array must stay
// valid and unmoved for the whole call.
void DeliverCollision(ContactPhase phase, Collider& a, Rigidbody* bodyA, Collider& b, Rigidbody* bodyB,
                      bool toA, bool toB, const ContactPoint* contacts, std::size_t contactCount,
                      Vector3 velocityOfBRelativeToA) {
    if (!toA && !toB) return;
    const Side sideA(a, bodyA), sideB(b, bodyB);
    const Guard guard(a, bodyA, sideA, b, bodyB, sideB);
    if (toA) {
        Collision collision;
        CollisionAccess::Fill(collision, guard.b, guard.bodyB, velocityOfBRelativeToA, contacts, contactCount,
                              false);
        CallSide<ICollisionHandler>(guard.objectsA, guard,
                                    [&](ICollisionHandler& h) { CallCollision(h, phase, collision); });
    }
    // A's handlers may have destroyed a collider, in which case B hears nothing.
    if (toB && guard.Alive()) {
        Collision collision;
        CollisionAccess::Fill(collision, guard.a, guard.bodyA, -velocityOfBRelativeToA, contacts,
                              contactCount, true);
        CallSide<ICollisionHandler>(guard.objectsB, guard,
                                    [&](ICollisionHandler& h) { CallCollision(h, phase, collision); });
    }
}

}  // namespace engine::physics_detail
