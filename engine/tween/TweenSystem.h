#pragma once
// The tween pool of one world: every running tween, delayed call and sequence, updated once per
// frame in FramePhase::Tweens. Game code uses the static facade `Tween` (engine/tween/Tween.h,
// which also documents the callback order); this class is the machinery behind it.
//
// - Created with `world.GetSystem<TweenSystem>()`; it dies with the world, after every object, so
//   no tween outlives the world that ran it.
// - Slots are pooled: a std::deque of slots (stable addresses), a free list, and a generation
//   counter per slot; a tween's id is (pool number, slot, generation). An ended slot is reset and
//   reused only when no update and no callback of this pool is running, so a callback that kills
//   its own tween never destroys the function object that is executing.
// - Update order is creation order. A tween created while the update runs (from a callback)
//   joins on the next update; one created earlier in the frame (in Update) runs in this frame's
//   tween update. Killed tweens are skipped at once; the active list is compacted in place.
// - Each tween holds its host's liveness record (`Object::Life()`), never a bare pointer to it:
//   a tween whose host (or moved transform) died is dropped without any callback, at the next
//   point where the pool looks at it. A deactivated host does not stop its tweens.
// - A steady-state update (no tween created or ended) allocates nothing: callbacks are called in
//   place, the lists are only walked and compacted.
// - Main thread only, like the rest of the world.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class GameObject;
class Transform;

class TweenSystem final : public WorldSystem {
public:
    using Setter = std::function<void(const Vector4& value, float ratio)>;

    explicit TweenSystem(World& world);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Creation. Seconds that are negative or NaN are logged and taken as 0.
    TweenId CreateTransformTween(tween_detail::Kind kind, Transform& target, const Vector4& to, float seconds,
                                 int axis = 0);
    TweenId CreateRotateAround(Transform& target, const Vector3& axis, float degrees, float seconds);
    TweenId CreateValue(GameObject& host, const Vector4& from, const Vector4& to, float seconds,
                        Setter setter);
    TweenId CreateCall(GameObject& host, float seconds, std::function<void()> fn);
    TweenId CreateSequence(GameObject& host);
    // Appends a tween that has not yet been updated, or a delay, to a live sequence. Refusals are
    // logged; the refused tween then runs on its own.
    bool Append(TweenId sequence, TweenId tween);
    bool AppendDelay(TweenId sequence, float seconds);

    // Control.
    // Live and its host still alive (a tween whose host just died is not active, even before the
    // next update drops it).
    bool IsActive(TweenId id) const;
    void Kill(TweenId id, bool callOnComplete);
    void Kill(const GameObject& host, bool callOnComplete);
    void Kill(const GameObject& host, TweenId id, bool callOnComplete);
    void KillAll();
    // Live tweens, delayed calls and sequences (sequence members included; ones whose host died
    // count until the next update drops them).
    std::size_t ActiveCount() const { return _liveCount; }

    // The frame's tween update (FramePhase::Tweens).
    void Update();

    // The current world's pool if it made `id`, else nullptr (for handles).
    static TweenSystem* Find(TweenId id);
    // The live slot of `id` in the current world's pool, or nullptr (for handles).
    static tween_detail::Slot* Resolve(TweenId id);

private:
    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    // Marks a stretch in which a callback may run: ended slots wait until it closes.
    class BusyScope {
    public:
        explicit BusyScope(TweenSystem& s) : _s(s) { ++_s._busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenSystem& _s;
    };

    static constexpr double kRunning = -1.0;

    tween_detail::Slot* Live(TweenId id);
    const tween_detail::Slot* Live(TweenId id) const;
    TweenId Allocate(const GameObject& host, tween_detail::Kind kind, float seconds);
    TweenId IdOf(std::uint32_t slot) const { return {_serial, slot, _slots[slot].generation}; }
    bool Alive(const tween_detail::Slot& s) const;
    // Advances one tween by dt seconds of its clock. Returns kRunning, or the time left over
    // when it ended in this call (0 when it was killed or dropped).
    double Step(std::uint32_t index, double dt);
    double StepSequence(std::uint32_t index, double dt);
    void CaptureStart(tween_detail::Slot& s);
    void Apply(tween_detail::Slot& s, float ratio);
    // Ends a slot: its id goes stale now; the slot is reused later. Sequences take their
    // remaining steps with them (silently).
    void Retire(std::uint32_t index);
    void KillMatching(const GameObject* host, bool callOnComplete);
    void Recycle();

    std::uint32_t _serial;
    std::deque<tween_detail::Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _retired;
    std::vector<Entry> _active;   // creation order; may hold stale entries until compacted
    std::vector<Entry> _joining;  // created during the update: join on the next one
    std::size_t _liveCount = 0;
    int _busy = 0;
    bool _iterating = false;
};

}  // namespace engine
