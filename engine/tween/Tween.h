#pragma once
// Tweens: timed changes of a transform or a value, delayed calls and sequences, for the current
// world (World::Current()). Every call is static:
//
//     Tween::MoveLocalY(t, 0.2f, 0.1f).SetEase(Ease::Linear).SetOnComplete([this] { Land(); });
//     Tween::Value(go, 0.0f, 1.0f, 0.3f, [this](float v) { _fill = v; }).SetIgnoreTimeScale();
//     Tween::DelayedCall(go, 0.5f, [this] { Finish(); });
//     Tween::Kill(go);  // every tween and delayed call bound to go, without completion
//
// Hosts and lifetime
// - Every tween is bound to a host game object: the moved transform's object, or the object
//   given to Value / DelayedCall / Sequence. The tween holds the host's liveness record, never a
//   pointer to it: once the host is destroyed the tween is dropped WITHOUT any callback (not even
//   its completion). Destroy is deferred to the end of the frame, so a tween whose host is
//   marked for destruction still runs in that frame's update. A deactivated host does not stop
//   its tweens. Tweens belong to the world and end with it.
// - Tweens on the same property are not merged or cancelled: they run side by side and the one
//   updated last (the newer one) wins within a frame.
//
// Time
// - One update per frame, in FramePhase::Tweens (after Update and tasks, before animation and
//   LateUpdate). A tween made earlier in the frame runs in this frame's update; one made inside
//   a tween callback joins on the next update. Nothing ever runs inside the creating call: a
//   zero-length tween or a 0 s delayed call completes on its first update.
// - Scaled tweens advance by Time::DeltaTime(), SetIgnoreTimeScale() ones by
//   Time::UnscaledDeltaTime(); at time scale 0 only the latter move. Time left over when a
//   delay runs out, or past the end of a loop pass, carries into the same update's progress /
//   the next pass (at most one pass boundary per update), so loops do not drift.
// - Durations and delays that are negative or NaN are logged and taken as 0.
//
// Values
// - Start values are read when the tween starts (its first update after the delay), not when
//   it is made: a tween delayed or queued in a sequence moves from wherever the object is then.
// - value = from + (to - from) * ease(t), t = elapsed / duration; the default ease is OutQuad
//   (engine/tween/Ease.h, which also defines Punch and Shake). Nothing clamps the eased value.
// - Move / MoveLocal write the whole (world / local) position; MoveX/Y/Z and MoveLocalX/Y/Z only
//   their coordinate, re-reading the others each update, so moves of different axes combine.
// - Rotate / RotateLocal interpolate the Euler angles component by component, from the current
//   angles (each in [0, 360)) to, per component, whichever of target, target - 360 and
//   target + 360 is nearest: the short way round for targets within a turn; a target several
//   turns away still turns all but one of them.
// - RotateAround turns the object about `axis`, given in its own (local) space, by `degrees`
//   over the duration; the turn composes with the local rotation the object had when the pass
//   began. Restart loops add up (an endless restart loop keeps spinning); yoyo swings back.
// - Scale writes the local scale.
// - Value tweens call `onValue(value)` or `onValue(value, ratio)` (ratio = t, 0..1) on every
//   update; `onValue` is the setter, OnUpdate runs after it.
//
// Callback order (per tween; "update" = that tween's step in the frame's tween update)
//
// | Moment                                  | Callbacks, in this order                               |
// |-----------------------------------------|--------------------------------------------------------|
// | the creating call                       | none                                                   |
// | updates during the delay, while paused  | none (direction 0 freezes the delay too)               |
// | first update after the delay            | OnStart; value applied (transform write or onValue);   |
// |   (the first update if there is none)   |   OnUpdate(t)                                          |
// | each later update                       | value applied; OnUpdate(t)                             |
// | update on which a pass ends, more to    | end value of the pass applied; OnUpdate(1, or 0 going  |
// |   come (loops)                          |   back); OnLoop                                        |
// | update on which the last pass ends      | final value applied; OnUpdate; OnComplete (inside it   |
// |                                         |   the tween is already inactive and its id stale)      |
// | zero-length tween, 0 s delayed call     | its first update is also its last: OnStart, value,     |
// |                                         |   OnUpdate(1), OnComplete                              |
// | delayed call                            | OnStart when its delay (if any) ends; OnComplete is    |
// |                                         |   the call itself                                      |
// | Kill(..., callOnComplete = true)        | OnComplete only, at once inside the Kill call; no      |
// |                                         |   value is written (a tween still in its delay too)    |
// | Kill(..., false), KillAll()             | none                                                   |
// | host destroyed                          | none; the tween is dropped                             |
// | sequence                                | its OnStart on its first update after its delay; each  |
// |                                         |   step's own rows above when its turn comes; its       |
// |                                         |   OnComplete right after the last step's OnComplete    |
//
// Tweens are updated in creation order. Callbacks may create, kill or pause any tween, their
// own included: a tween killed by a callback is skipped from then on (its later callbacks in
// that update do not run), a tween created by one joins on the next update.
//
// Control
// - Kill(id, callOnComplete): ends one tween. Kill(host, callOnComplete): every tween, delayed
//   call and sequence bound to host that exists at the call, in creation order. Kill(host, id,
//   callOnComplete): that tween only if it is bound to host. KillAll(): everything, without
//   completions. Killing an ended tween (stale id) does nothing.
// - Pause / resume: TweenHandle::SetDirection(0) freezes a tween; TweenWrapper
//   (engine/tween/TweenWrapper.h) remembers and restores the direction.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;
class Transform;

namespace tween_detail {

inline Vector4 Pack(float v) {
    return {v, 0.0f, 0.0f, 0.0f};
}
inline Vector4 Pack(Vector2 v) {
    return {v.x, v.y, 0.0f, 0.0f};
}
inline Vector4 Pack(Vector3 v) {
    return {v.x, v.y, v.z, 0.0f};
}
inline Vector4 Pack(Color c) {
    return {c.r, c.g, c.b, c.a};
}

template <class T>
T Unpack(const Vector4& v) {
    if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, Vector2>)
        return Vector2(v.x, v.y);
    else if constexpr (std::is_same_v<T, Vector3>)
        return Vector3(v.x, v.y, v.z);
    else
        return Color(v.x, v.y, v.z, v.w);
}

using Setter = std::function<void(const Vector4& value, float ratio)>;

template <class T, class F>
Setter MakeSetter(F&& onValue) {
    using Fn = std::decay_t<F>;
    if constexpr (std::is_constructible_v<bool, const Fn&>) {
        if (!static_cast<bool>(onValue)) return {};  // an empty std::function: no setter
    }
    if constexpr (std::is_invocable_v<Fn&, T, float>) {
        return [fn = Fn(std::forward<F>(onValue))](const Vector4& v, float ratio) mutable {
            fn(Unpack<T>(v), ratio);
        };
    } else {
        static_assert(std::is_invocable_v<Fn&, T>, "onValue must be callable as f(value) or f(value, ratio)");
        return [fn = Fn(std::forward<F>(onValue))](const Vector4& v, float) mutable { fn(Unpack<T>(v)); };
    }
}

}  // namespace tween_detail

class Tween {
public:
    Tween() = delete;

    // Transform tweens; the host is the transform's game object.
    static TweenHandle Move(Transform& transform, const Vector3& to, float seconds);
    static TweenHandle MoveLocal(Transform& transform, const Vector3& to, float seconds);
    static TweenHandle MoveX(Transform& transform, float to, float seconds);
    static TweenHandle MoveY(Transform& transform, float to, float seconds);
    static TweenHandle MoveZ(Transform& transform, float to, float seconds);
    static TweenHandle MoveLocalX(Transform& transform, float to, float seconds);
    static TweenHandle MoveLocalY(Transform& transform, float to, float seconds);
    static TweenHandle MoveLocalZ(Transform& transform, float to, float seconds);
    static TweenHandle Rotate(Transform& transform, const Vector3& eulerTo, float seconds);
    static TweenHandle RotateLocal(Transform& transform, const Vector3& eulerTo, float seconds);
    static TweenHandle RotateAround(Transform& transform, const Vector3& axis, float degrees, float seconds);
    static TweenHandle Scale(Transform& transform, const Vector3& to, float seconds);

    // Value tweens: onValue(value) or onValue(value, ratio) on every update.
    template <class F>
    static TweenHandle Value(GameObject& host, float from, float to, float seconds, F&& onValue) {
        return TypedValue<float>(host, from, to, seconds, std::forward<F>(onValue));
    }
    template <class F>
    static TweenHandle Value(GameObject& host, Vector2 from, Vector2 to, float seconds, F&& onValue) {
        return TypedValue<Vector2>(host, from, to, seconds, std::forward<F>(onValue));
    }
    template <class F>
    static TweenHandle Value(GameObject& host, Vector3 from, Vector3 to, float seconds, F&& onValue) {
        return TypedValue<Vector3>(host, from, to, seconds, std::forward<F>(onValue));
    }
    template <class F>
    static TweenHandle Value(GameObject& host, Color from, Color to, float seconds, F&& onValue) {
        return TypedValue<Color>(host, from, to, seconds, std::forward<F>(onValue));
    }

    // Runs fn after `seconds` of scaled time (SetIgnoreTimeScale() for unscaled). fn is the
    // tween's completion: SetOnComplete replaces it, Kill(..., true) runs it at once.
    static TweenHandle DelayedCall(GameObject& host, float seconds, std::function<void()> fn);
    static SequenceHandle Sequence(GameObject& host);

    static void Kill(TweenId id, bool callOnComplete = false);
    static void Kill(const TweenHandle& tween, bool callOnComplete = false) {
        Kill(tween.Id(), callOnComplete);
    }
    static void Kill(const GameObject& host, bool callOnComplete = false);
    static void Kill(const GameObject& host, TweenId id, bool callOnComplete = false);
    static void KillAll();
    static bool IsActive(TweenId id);

private:
    // The value overloads differ only in their type.
    template <class T, class F>
    static TweenHandle TypedValue(GameObject& host, const T& from, const T& to, float seconds, F&& onValue) {
        return MakeValue(host, tween_detail::Pack(from), tween_detail::Pack(to), seconds,
                         tween_detail::MakeSetter<T>(std::forward<F>(onValue)));
    }
    static TweenHandle MakeValue(GameObject& host, const Vector4& from, const Vector4& to, float seconds,
                                 tween_detail::Setter setter);
};

}  // namespace engine
