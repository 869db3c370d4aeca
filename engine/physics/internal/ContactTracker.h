#pragma once
// Internal: turns the touching collider pairs of each step into enter / stay / exit events.
//
// During a step the scene reports every touching pair (Touch). EndStep compares with the pairs
// of the previous step: new pairs enter, known ones stay, missing ones exit. The events wait
// until Dispatch (the callbacks phase of the same fixed step).
//
// A pair is known by its two collider slots and the registrations' generations, so an event
// queued for a collider that was disabled (or disabled and enabled again) before Dispatch is
// dropped. Exits of a step hold their colliders by Ref and are delivered while both live.
// Pairs of a collider that stops taking part are taken out at once (TakeExits); the scene
// delivers their exits after it has unregistered the collider. A pair's exit is only ever sent
// after its enter was, and to the same receivers as its last event.
//
// Steady state allocates nothing: the pair table and the event lists keep their capacity.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/internal/EventDelivery.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

struct ColliderEntry;

enum class PairKind : std::uint8_t { Trigger, Collision };

// An exit owed to both sides of a pair, with handles to everything it names.
struct OwedExit {
    PairKind kind;
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;

    void Deliver() const;
};

class ContactTracker {
public:
    using Slots = std::vector<std::unique_ptr<ColliderEntry>>;
    explicit ContactTracker(const Slots& slots) : _slots(slots) {}

    void BeginStep();
    // A touching pair seen this step. `contact` (collisions only) has its normal pointing from b
    // towards a; `velocityOfBRelativeToA` is vB - vA at that point.
    void Touch(PairKind kind, const ColliderEntry& a, const ColliderEntry& b, const ContactPoint* contact,
               Vector3 velocityOfBRelativeToA);
    void EndStep();

    // Delivers the events of the last step: exits first, then enters and stays.
    void Dispatch();

    // Removes every pair of `entry`, adding the exits owed (pairs whose enter was delivered).
    void TakeExits(const ColliderEntry& entry, std::vector<OwedExit>& out);

    std::size_t ActivePairs() const { return _pairs.size(); }

private:
    struct Pair {
        std::uint64_t key;
        int slotA, slotB;  // slotA < slotB
        std::uint32_t generationA, generationB;
        PairKind kind;
        bool announced;  // its enter was delivered
        std::uint64_t lastStep;
        std::size_t eventIndex;  // its event in this step's list
        // The bodies whose objects received the last event: the exit goes to them too, even if
        // a collider has left its body since.
        Ref<Rigidbody> bodyA, bodyB;
    };
    struct Event {
        ContactPhase phase;
        PairKind kind;
        std::uint64_t key;
        std::uint32_t generationA, generationB;
        std::uint32_t firstContact, contactCount;
        Vector3 velocityOfBRelativeToA;
        std::size_t pairIndex;  // where its pair was at the end of the step (checked by key)
    };

    static std::uint64_t Key(int slotA, int slotB) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(slotA)) << 32) |
               static_cast<std::uint32_t>(slotB);
    }
    OwedExit MakeExit(const Pair& pair) const;
    Pair* FindPair(std::uint64_t key, std::size_t hint);
    void AddContact(const Pair& pair, PairKind kind, const ContactPoint& point);
    void RemovePair(std::size_t index);

    const Slots& _slots;
    std::vector<Pair> _pairs;
    std::unordered_map<std::uint64_t, std::size_t> _index;  // key -> position in _pairs
    std::vector<Event> _events;
    std::vector<ContactPoint> _contacts;
    std::vector<OwedExit> _exits;
    std::vector<OwedExit> _exitsRunning;
    std::uint64_t _step = 0;
    std::uint64_t _dispatchStamp = 0;
    std::uint64_t _lastKey = ~std::uint64_t{0};  // the pair of the last Touch, for its next points
    std::size_t _lastPair = 0;
};

}  // namespace engine::physics_detail
