#pragma once
// `TweenWrapper`: a cancellable, pausable handle of one tween and the game object it runs on,
// for code that keeps "the running tween" in a field and stops it later.
//
//     _spin = TweenWrapper(Tween::RotateAround(t, Vector3::up, 60, 0.5f).SetLoops(-1), go);
//     _spin.Pause();  ...  _spin.Resume();  ...  _spin.Cancel(false);
//
// - Cancel(callOnComplete): when the wrapper holds a tween, kills it by its unique id on the
//   host (Tween::Kill(host, id, callOnComplete): its completion runs only when asked, and only if
//   the tween is still live and bound to that host), then forgets it. On an empty wrapper it
//   does nothing, so a second Cancel does nothing; cancelling a tween that already ended is
//   harmless (its id no longer matches a live tween).
// - Pause(): when the held tween is live, sets its direction to 0 and remembers the previous
//   direction, but only when that direction is not already 0 (so Pause twice, then Resume,
//   restores the direction from before the first Pause).
// - Resume(): when the held tween is live and a direction was remembered, restores it.
// - HasActiveTween(): the wrapper still holds a tween, i.e. it was not cancelled. A tween that
//   completed by itself still counts: this is "not cancelled", not "running" (use
//   TweenHandle::IsActive for that).
// - A wrapper never takes a new tween; a new tween gets a new wrapper (assign over the old one).
// - A default-constructed wrapper, or one made from an empty handle, is empty. The host is
//   held as a Ref: once it is destroyed its tweens are gone and Cancel only forgets.
// - Made with a host other than the tween's own, the wrapper logs a warning: Cancel would then
//   find no tween on that host and do nothing.
// - Copies are independent values: cancelling one copy leaves the other holding the (now stale)
//   id; Cancel on it is then harmless.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenWrapper {
public:
    TweenWrapper() = default;
    TweenWrapper(const TweenHandle& tween, GameObject& host);

    void Cancel(bool callOnComplete);
    void Pause();
    void Resume();
    bool HasActiveTween() const { return !_tween.IsNone(); }

    TweenId Id() const { return _tween; }

private:
    TweenId _tween;
    Ref<GameObject> _host;
    float _resumeDirection = 0.0f;  // 0: nothing remembered
};

}  // namespace engine
