#pragma once
// `TweenId` and `TweenHandle`: the unique id of one tween and the small value handle through
// which its settings are chained right after creation:
//
//     Tween::Move(t, target, 0.5f).SetEase(Ease::InBack).SetDelay(0.2f).SetOnComplete([] { ... });
//
// - The id is (slot, generation) in the tween pool of one world, plus the number of that pool,
//   so a handle kept from an earlier world never reaches a tween of a later one. When a tween
//   ends (completes, is killed, or its host dies) its slot's generation moves on: every handle to
//   it goes stale at that moment and stays stale, even after the slot is reused by a newer tween.
// - Every call on a stale or empty handle does nothing (setters) or returns the empty answer
//   (IsActive false, Direction 0). Handles are cheap to copy and never own anything.
// - Settings may be changed at any time while the tween is live: a delay counts only before the
//   tween starts; ease, loops and callbacks apply from the next update. Settings given to a
//   sequence's member apply to that member; see SequenceHandle for the sequence itself.
// - Loops: SetLoops(count, type). count is the number of cycles, -1 (any negative) for endless,
//   0 and 1 both mean once. Restart plays every cycle from `from` to `to`; Yoyo plays each cycle
//   there and back (so a finite yoyo ends where it started) and flips Direction() at each turn.
// - Direction: 1 plays forward, -1 backward (time runs back to the start, which then counts as
//   the end of the pass), 0 freezes the tween, its delay included. Any positive value is stored
//   as 1 and any negative one as -1.

#include <cstdint>
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenId {
    std::uint32_t system = 0;      // the tween pool (one per world) that made it
    std::uint32_t slot = 0;        // index in that pool
    std::uint32_t generation = 0;  // the slot's use count; 0 is never a live tween

    bool IsNone() const { return generation == 0; }
    // (slot, generation) as one number, e.g. for logs or keyed maps.
    std::uint64_t Value() const { return (static_cast<std::uint64_t>(slot) << 32) | generation; }
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

enum class LoopType : std::uint8_t { Restart, Yoyo };

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : _id(id) {}

    TweenId Id() const { return _id; }
    // The tween is running (or waiting for its delay, or paused) and has not ended.
    bool IsActive() const;

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(const AnimationCurve& curve);
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);

    TweenHandle& SetOnStart(std::function<void()> fn);
    // Called after the tween applied its value on each update, with the time fraction 0..1.
    TweenHandle& SetOnUpdate(std::function<void(float ratio)> fn);
    TweenHandle& SetOnLoop(std::function<void()> fn);
    TweenHandle& SetOnComplete(std::function<void()> fn);
    // Removes the start callback and returns it (empty when there was none), so a caller can run
    // it now instead of when the tween starts.
    std::function<void()> TakeOnStart();

    float Direction() const;
    TweenHandle& SetDirection(float direction);

private:
    TweenId _id;
};

}  // namespace engine
