#pragma once
// `SequenceHandle`: a tween sequence, made by `Tween::Sequence(host)`. Steps (tweens and delays)
// run one after the other:
//
//     Tween::Sequence(go)
//         .Append(Tween::Move(go.transform(), up, 0.2f))
//         .AppendDelay(0.5f)
//         .Append(Tween::Scale(go.transform(), Vector3::zero, 0.3f))
//         .SetOnComplete([] { ... });
//
// - Only a tween that has not had an update yet can be appended (append it right after making
//   it); from then on the sequence drives it, and it starts (captures its start values, runs its
//   OnStart) when its turn comes. Appending an ended or already running tween, a sequence, or
//   to an ended sequence is refused with a logged warning.
// - Every step runs on the sequence's clock (SetIgnoreTimeScale on the sequence); a member's
//   own time-scale setting is not used, its delay, ease, loops and callbacks are. Time left over
//   when a step ends carries into the next step in the same update.
// - A step that ends in any way (completes, is killed, its host dies) lets the sequence go on;
//   an endless member therefore holds the sequence until it is killed. A paused member pauses
//   the sequence; pausing the sequence (direction 0 on Handle()) pauses all of it.
// - Killing the sequence (or its host dying) ends the running and the pending steps without
//   their callbacks; with callOnComplete only the sequence's own completion runs.
// - The sequence's OnComplete runs in the update in which its last step ended, right after that
//   step's own OnComplete. Loops are not supported on a sequence; it has no OnUpdate.
// - The handle is a value like TweenHandle: stale once the sequence ended.

#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(TweenId id) : _id(id) {}

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& AppendDelay(float seconds);

    SequenceHandle& SetDelay(float seconds);
    SequenceHandle& SetIgnoreTimeScale(bool ignore = true);
    SequenceHandle& SetOnStart(std::function<void()> fn);
    SequenceHandle& SetOnComplete(std::function<void()> fn);

    TweenId Id() const { return _id; }
    bool IsActive() const { return Handle().IsActive(); }
    // The sequence as a plain tween handle: for Tween::Kill, Direction, TweenWrapper.
    TweenHandle Handle() const { return TweenHandle(_id); }

private:
    TweenId _id;
};

}  // namespace engine
