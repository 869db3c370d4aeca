#include "engine/physics/internal/ContactTracker.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Records.h"

namespace engine::physics_detail {

void OwedExit::Deliver() const {
    Collider* colliderA = a.Get();
    Collider* colliderB = b.Get();
    if (!colliderA || !colliderB) return;
    const std::uint8_t need = kind == PairKind::Trigger ? kTriggerHandlers : kCollisionHandlers;
    const bool toA = HandlersOf(*colliderA, bodyA.Get()) & need;
    const bool toB = HandlersOf(*colliderB, bodyB.Get()) & need;
    if (kind == PairKind::Trigger)
        DeliverTrigger(ContactPhase::Exit, *colliderA, bodyA.Get(), *colliderB, bodyB.Get(), toA, toB);
    else
        DeliverCollision(ContactPhase::Exit, *colliderA, bodyA.Get(), *colliderB, bodyB.Get(), toA, toB,
                         nullptr, 0, Vector3::zero);
}

namespace {
// The handlers of an entry's side, looked up once per dispatch (`stamp`).
std::uint8_t CachedHandlers(ColliderEntry& entry, std::uint64_t stamp) {
    if (entry.handlerStamp != stamp) {
        entry.handlerStamp = stamp;
        entry.handlers = HandlersOn(entry.collider->gameObject());
    }
    std::uint8_t bits = entry.handlers;
    Body* body = entry.body;
    if (body && body->rigidbody && &body->rigidbody->gameObject() != &entry.collider->gameObject()) {
        if (body->handlerStamp != stamp) {
            body->handlerStamp = stamp;
            body->handlers = HandlersOn(body->rigidbody->gameObject());
        }
        bits |= body->handlers;
    }
    return bits;
}
}  // namespace

void ContactTracker::BeginStep() {
    ++_step;
    _events.clear();
    _contacts.clear();
}

void ContactTracker::Touch(PairKind kind, const ColliderEntry& a, const ColliderEntry& b,
                           const ContactPoint* contact, Vector3 velocityOfBRelativeToA) {
    const ColliderEntry* first = &a;
    const ColliderEntry* second = &b;
    ContactPoint point;
    if (contact) point = *contact;
    if (first->slot > second->slot) {
        std::swap(first, second);
        point.normal = -point.normal;
        velocityOfBRelativeToA = -velocityOfBRelativeToA;
    }
    const std::uint64_t key = Key(first->slot, second->slot);

    // Points of one manifold come one after the other: they skip the lookup.
    if (key == _lastKey && _lastPair < _pairs.size() && _pairs[_lastPair].key == key &&
        _pairs[_lastPair].lastStep == _step) {
        if (contact) AddContact(_pairs[_lastPair], kind, point);
        return;
    }

    auto it = _index.find(key);
    ContactPhase phase = ContactPhase::Enter;
    if (it != _index.end()) {
        Pair& pair = _pairs[it->second];
        if (pair.lastStep == _step) {  // seen this step already, in another manifold
            if (contact) AddContact(pair, kind, point);
            return;
        }
        if (pair.generationA != first->generation || pair.generationB != second->generation) {
            // The slots were reused by new registrations: a different pair.
            pair.generationA = first->generation;
            pair.generationB = second->generation;
            pair.kind = kind;
            pair.announced = false;
        } else if (pair.kind != kind) {
            // A trigger flag changed while touching: the old kind of contact ends, a new one begins.
            if (pair.announced) _exits.push_back(MakeExit(pair));
            pair.kind = kind;
            pair.announced = false;
        } else {
            phase = ContactPhase::Stay;
        }
        pair.lastStep = _step;
        pair.eventIndex = _events.size();
    } else {
        it = _index.emplace(key, _pairs.size()).first;
        _pairs.push_back(Pair{key,
                              first->slot,
                              second->slot,
                              first->generation,
                              second->generation,
                              kind,
                              false,
                              _step,
                              _events.size(),
                              {},
                              {}});
    }

    Event event{phase,
                kind,
                key,
                first->generation,
                second->generation,
                static_cast<std::uint32_t>(_contacts.size()),
                0,
                velocityOfBRelativeToA,
                0};
    if (contact && kind == PairKind::Collision) {
        _contacts.push_back(point);
        event.contactCount = 1;
    }
    _events.push_back(event);
    _lastKey = key;
    _lastPair = it->second;
}

void ContactTracker::AddContact(const Pair& pair, PairKind kind, const ContactPoint& point) {
    // Kept when the event's contacts are the last ones stored, as they are for the points of
    // one manifold; a second manifold of the same pair adds nothing.
    Event& event = _events[pair.eventIndex];
    if (kind == PairKind::Collision && event.kind == kind &&
        event.firstContact + event.contactCount == _contacts.size()) {
        _contacts.push_back(point);
        ++event.contactCount;
    }
}

void ContactTracker::EndStep() {
    for (std::size_t i = _pairs.size(); i-- > 0;) {
        if (_pairs[i].lastStep == _step) continue;
        if (_pairs[i].announced) _exits.push_back(MakeExit(_pairs[i]));
        RemovePair(i);
    }
    for (std::size_t i = 0; i < _pairs.size(); ++i)
        if (_pairs[i].lastStep == _step) _events[_pairs[i].eventIndex].pairIndex = i;
}

ContactTracker::Pair* ContactTracker::FindPair(std::uint64_t key, std::size_t hint) {
    if (hint < _pairs.size() && _pairs[hint].key == key) return &_pairs[hint];
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_pairs[it->second];
}

void ContactTracker::Dispatch() {
    // Exits first. Handlers may owe more exits (a disable inside a handler); those are delivered
    // at once by the scene and never land in this list.
    _exitsRunning.swap(_exits);
    for (const OwedExit& exit : _exitsRunning) exit.Deliver();
    _exitsRunning.clear();

    // Which objects have handlers is looked up once per collider for the whole dispatch, so a
    // handler enabled (or added) by another handler hears events from the next step on.
    const std::uint64_t stamp = ++_dispatchStamp;
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const Event event = _events[i];
        Pair* found = FindPair(event.key, event.pairIndex);
        if (!found) continue;
        Pair& pair = *found;
        if (pair.generationA != event.generationA || pair.generationB != event.generationB) continue;
        ColliderEntry* a = _slots[static_cast<std::size_t>(pair.slotA)].get();
        ColliderEntry* b = _slots[static_cast<std::size_t>(pair.slotB)].get();
        if (!a || !b) continue;
        ContactPhase phase = event.phase;
        if (!pair.announced) phase = ContactPhase::Enter;  // a stay whose enter never went out
        Rigidbody* bodyA = a->body ? a->body->rigidbody : nullptr;
        Rigidbody* bodyB = b->body ? b->body->rigidbody : nullptr;
        // Recorded before any handler runs: `pair` may move once they do.
        pair.announced = true;
        if (pair.bodyA.Get() != bodyA) pair.bodyA = Ref<Rigidbody>(bodyA);
        if (pair.bodyB.Get() != bodyB) pair.bodyB = Ref<Rigidbody>(bodyB);
        const std::uint8_t need = event.kind == PairKind::Trigger ? kTriggerHandlers : kCollisionHandlers;
        const bool toA = CachedHandlers(*a, stamp) & need;
        const bool toB = CachedHandlers(*b, stamp) & need;
        if (!toA && !toB) continue;
        if (event.kind == PairKind::Trigger) {
            DeliverTrigger(phase, *a->collider, bodyA, *b->collider, bodyB, toA, toB);
        } else {
            DeliverCollision(phase, *a->collider, bodyA, *b->collider, bodyB, toA, toB,
                             event.contactCount ? &_contacts[event.firstContact] : nullptr,
                             event.contactCount, event.velocityOfBRelativeToA);
        }
    }
    _events.clear();
}

void ContactTracker::TakeExits(const ColliderEntry& entry, std::vector<OwedExit>& out) {
    for (std::size_t i = _pairs.size(); i-- > 0;) {
        const Pair& pair = _pairs[i];
        if (pair.slotA != entry.slot && pair.slotB != entry.slot) continue;
        if (pair.announced) out.push_back(MakeExit(pair));
        RemovePair(i);
    }
}

OwedExit ContactTracker::MakeExit(const Pair& pair) const {
    const ColliderEntry* a = _slots[static_cast<std::size_t>(pair.slotA)].get();
    const ColliderEntry* b = _slots[static_cast<std::size_t>(pair.slotB)].get();
    OwedExit exit{pair.kind, {}, {}, pair.bodyA, pair.bodyB};
    if (a && b) {
        exit.a = Ref<Collider>(a->collider);
        exit.b = Ref<Collider>(b->collider);
    }
    return exit;
}

void ContactTracker::RemovePair(std::size_t index) {
    _index.erase(_pairs[index].key);
    if (index + 1 != _pairs.size()) {
        _pairs[index] = _pairs.back();
        _index[_pairs[index].key] = index;
    }
    _pairs.pop_back();
}

}  // namespace engine::physics_detail
