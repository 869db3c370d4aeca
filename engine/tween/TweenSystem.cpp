/*
 * Runs a world's tweens from a pool of reusable slots. The Create functions fill a slot through
 * Allocate, and once per frame phase Update passes the frame time to Step, which waits out the
 * delay, captures start values, applies the eased value and runs callbacks. A sequence's members
 * are skipped by Update and driven by StepSequence instead. Ending a tween takes two stages:
 * Retire makes its id stale at once but leaves the slot's contents in place, and Recycle clears
 * the slot when the outermost BusyScope closes. Callbacks may therefore create or kill tweens,
 * including their own.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNoSlot;
using tween_detail::Slot;
using tween_detail::State;

namespace {

// Starts at 1 because 0 is the pool number in a default TweenId and in a pool being destroyed.
std::atomic<std::uint32_t> g_nextSerial{1};

// Kinds not excluded here need a live target, which CaptureStart and Apply dereference unchecked.
// A new kind without a Transform must be added to this list.
bool MovesTransform(Kind k) {
    return k != Kind::Value && k != Kind::Call && k != Kind::Sequence;
}

double CheckedSeconds(float seconds, const char* what) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (std::isnan(seconds) || seconds < 0.0f) {
        log::Warn("tween {} of {} seconds is invalid; using 0", what, seconds);
        return 0.0;
    }
    return seconds;
}

// The angle among to, to - 360 and to + 360 nearest to `from`: a per-component Euler tween takes
// the short way round, and a target several turns away still turns all but one of them.
float NearestTurn(float from, float to) {
    // From 350 to 10 the candidates are 10, -350 and 370; 370 is only 20 away and wins. On a tie
    // `to` itself stays, so 0 to 180 turns forward.
    float best = to;
    for (float c : {to - 360.0f, to + 360.0f})
        if (std::fabs(c - from) < std::fabs(best - from)) best = c;
    return best;
}

Vector3 Xyz(const Vector4& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

TweenSystem::TweenSystem(World& world) : _serial(g_nextSerial.fetch_add(1)) {
    _active.reserve(64);
    _joining.reserve(16);
    world.AddPhaseHandler(FramePhase::Tweens, [this] { Update(); });
}

TweenSystem::~TweenSystem() {
    // Ids stop resolving first, so code run by destructors of captured state finds no tween.
    _serial = 0;
    _active.clear();
    _joining.clear();
    _slots.clear();
}

TweenSystem::BusyScope::~BusyScope() {
    // Scopes nest, for example a Kill inside a callback during Update; only the last one to close
    // may clear slots, since outer frames still hold references into them.
    if (--_s._busy == 0) _s.Recycle();
}

Slot* TweenSystem::Live(TweenId id) {
    // The pool number is compared before the slot, because an index from another pool could be in
    // range here yet name an unrelated tween.
    if (id.system != _serial || id.slot >= _slots.size()) return nullptr;
    Slot& s = _slots[id.slot];
    return (s.state == State::Active && s.generation == id.generation) ? &s : nullptr;
}

const Slot* TweenSystem::Live(TweenId id) const {
    return const_cast<TweenSystem*>(this)->Live(id);
}

bool TweenSystem::IsActive(TweenId id) const {
    const Slot* s = Live(id);
    // Live alone still finds a tween whose host died since the last update; the extra check
    // reports it as ended already.
    return s && Alive(*s);
}

TweenSystem* TweenSystem::Find(TweenId id) {
    World* world = World::TryCurrent();
    if (!world || id.IsNone()) return nullptr;
    TweenSystem* system = world->FindSystem<TweenSystem>();
    // The serial test rejects ids made by the pool of an earlier world.
    return (system && system->_serial == id.system) ? system : nullptr;
}

Slot* TweenSystem::Resolve(TweenId id) {
    TweenSystem* system = Find(id);
    return system ? system->Live(id) : nullptr;
}

bool TweenSystem::Alive(const Slot& s) const {
    if (!s.host || !s.host->target) return false;
    // The target is tested apart from the host, since either can be missing while the other
    // exists.
    return !MovesTransform(s.kind) || s.target.Get() != nullptr;
}

TweenId TweenSystem::Allocate(const GameObject& host, Kind kind, float seconds) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[index];
    // The slot is new or was reset by Recycle, so only fields that differ from the defaults are
    // set. Its generation is carried over and goes into both the list entry and the id.
    s.state = State::Active;
    s.kind = kind;
    s.host = host.Life();
    s.duration = CheckedSeconds(seconds, "duration");
    (_iterating ? _joining : _active).push_back({index, s.generation});
    ++_liveCount;
    return IdOf(index);
}

TweenId TweenSystem::CreateTransformTween(Kind kind, Transform& target, const Vector4& to, float seconds,
                                          int axis) {
    TweenId id = Allocate(target.gameObject(), kind, seconds);
    Slot& s = _slots[id.slot];
    s.target = Ref<Transform>(target);
    s.to = to;
    // The axis later indexes a Vector3, so it is forced into 0..2. `from` stays unset until
    // CaptureStart reads it when the delay has run out.
    s.axis = static_cast<std::uint8_t>(std::clamp(axis, 0, 2));
    return id;
}

TweenId TweenSystem::CreateRotateAround(Transform& target, const Vector3& axis, float degrees,
                                        float seconds) {
    // This only warns: the tween still takes its time and runs its callbacks.
    if (axis.SqrMagnitude() == 0.0f)
        log::Warn("RotateAround on '{}' with a zero axis turns nothing", target.gameObject().Name());
    return CreateTransformTween(Kind::RotateAround, target, Vector4(axis, degrees), seconds);
}

TweenId TweenSystem::CreateValue(GameObject& host, const Vector4& from, const Vector4& to, float seconds,
                                 Setter setter) {
    TweenId id = Allocate(host, Kind::Value, seconds);
    Slot& s = _slots[id.slot];
    s.from = from;
    s.to = to;
    s.setter = std::move(setter);
    return id;
}

TweenId TweenSystem::CreateCall(GameObject& host, float seconds, std::function<void()> fn) {
    TweenId id = Allocate(host, Kind::Call, seconds);
    // The call is stored as the completion callback, with the wait as duration, so a later
    // SetOnComplete on this tween replaces `fn`.
    _slots[id.slot].onComplete = std::move(fn);
    return id;
}

TweenId TweenSystem::CreateSequence(GameObject& host) {
    // The duration is unused for a sequence; its length comes from its steps.
    return Allocate(host, Kind::Sequence, 0.0f);
}

bool TweenSystem::Append(TweenId sequence, TweenId tween) {
    Slot* seq = Live(sequence);
    if (!seq || seq->kind != Kind::Sequence) {
        log::Warn(
            "tween sequence append: the sequence has ended or is not a sequence; the tween runs on its own");
        return false;
    }
    Slot* t = Live(tween);
    if (!t) {
        log::Warn("tween sequence append: the tween has already ended");
        return false;
    }
    if (t->kind == Kind::Sequence) {
        log::Warn("tween sequence append: a sequence cannot be a step of a sequence");
        return false;
    }
    // A tween has at most one driver. Once stepped it has had time of its own, so it can join only
    // before its first update, even if that update found it paused.
    if (t->parent != kNoSlot || t->stepped) {
        log::Warn("tween sequence append: the tween is already running or in a sequence; it runs on its own");
        return false;
    }
    // From here Update skips the tween, and it waits until the sequence reaches its step.
    t->parent = sequence.slot;
    seq->steps.push_back({tween, 0.0});
    return true;
}

bool TweenSystem::AppendDelay(TweenId sequence, float seconds) {
    Slot* seq = Live(sequence);
    if (!seq || seq->kind != Kind::Sequence) {
        log::Warn("tween sequence delay: the sequence has ended or is not a sequence");
        return false;
    }
    seq->steps.push_back({TweenId{}, CheckedSeconds(seconds, "sequence delay")});
    return true;
}

void TweenSystem::Retire(std::uint32_t index) {
    Slot& s = _slots[index];
    if (s.state != State::Active) return;
    s.state = State::Retired;
    // Moving the generation on makes every existing id stale. On wrap-around from 0xffffffff it
    // skips 0, which means "no tween".
    if (++s.generation == 0) s.generation = 1;
    --_liveCount;
    _retired.push_back(index);
    if (s.kind == Kind::Sequence) {
        // Steps before stepIndex are finished, so only the current and later members end with the
        // sequence, without their callbacks. Sequences cannot be members, so the recursion goes
        // one level deep.
        for (std::size_t i = s.stepIndex; i < s.steps.size(); ++i)
            if (Live(s.steps[i].tween)) Retire(s.steps[i].tween.slot);
    }
}

void TweenSystem::Recycle() {
    if (_retired.empty()) return;
    ++_busy;  // destructors of captured state may call back into the pool
    // The size is read again each time because a destructor below may retire more tweens, which
    // this same loop then clears.
    for (std::size_t i = 0; i < _retired.size(); ++i) {
        const std::uint32_t index = _retired[i];
        Slot& s = _slots[index];
        const std::uint32_t generation = s.generation;
        Slot old = std::move(s);
        s = Slot{};
        // Starting again at generation 1 would bring the ids of the slot's first tween back to
        // life.
        s.generation = generation;
        // The slot is already reset and free when `old` is destroyed, so a destructor that creates
        // a tween may reuse it at once.
        _free.push_back(index);
    }  // `old` (callbacks, host record) is released at the end of each iteration
    _retired.clear();
    --_busy;
}

void TweenSystem::Kill(TweenId id, bool callOnComplete) {
    Slot* s = Live(id);
    if (!s) return;
    const bool hostAlive = Alive(*s);
    // Retiring comes before the callback, so inside it the tween already counts as ended and a
    // second Kill does nothing. The callback itself stays in the slot.
    Retire(id.slot);
    if (callOnComplete && hostAlive && s->onComplete) {
        // Without this scope a nested Kill could recycle the slot and destroy the callback while
        // it runs.
        BusyScope busy(*this);
        s->onComplete();
    }
    if (_busy == 0) Recycle();
}

void TweenSystem::Kill(const GameObject& host, TweenId id, bool callOnComplete) {
    const Slot* s = Live(id);
    // Comparing life records limits the kill to tweens of this host; an id owned by another host
    // is ignored.
    if (s && s->host.get() == host.Life().get()) Kill(id, callOnComplete);
}

void TweenSystem::Kill(const GameObject& host, bool callOnComplete) {
    KillMatching(&host, callOnComplete);
}

void TweenSystem::KillAll() {
    KillMatching(nullptr, false);
}

void TweenSystem::KillMatching(const GameObject* host, bool callOnComplete) {
    BusyScope busy(*this);
    const Liveness* life = host ? host->Life().get() : nullptr;
    // Only the tweens that exist now: ones created by completions run here are left alone. Both
    // lists only grow at their ends meanwhile (compaction and merging happen in Update alone).
    auto visit = [&](std::vector<Entry>& list, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            // Copied, because a completion may create tweens and make the list reallocate.
            const Entry e = list[i];
            const Slot& s = _slots[e.slot];
            // Also skips members that a sequence killed earlier in this loop took with it.
            if (s.generation != e.generation || s.state != State::Active) continue;
            if (life && s.host.get() != life) continue;
            Kill(IdOf(e.slot), callOnComplete);
        }
    };
    const std::size_t active = _active.size();
    const std::size_t joining = _joining.size();
    visit(_active, active);
    visit(_joining, joining);
}

void TweenSystem::CaptureStart(Slot& s) {
    // Other kinds either got `from` at creation or have no value. Transform kinds read it at the
    // start, so a sequence member begins where the previous step left the object.
    if (!MovesTransform(s.kind)) return;
    Transform& t = *s.target.Get();
    switch (s.kind) {
        case Kind::Move:
            s.from = Vector4(t.Position());
            break;
        case Kind::MoveLocal:
            s.from = Vector4(t.LocalPosition());
            break;
        case Kind::MoveAxis:
            s.from.x = t.Position()[s.axis];
            break;
        case Kind::MoveLocalAxis:
            s.from.x = t.LocalPosition()[s.axis];
            break;
        case Kind::Rotate:
        case Kind::RotateLocal: {
            const Vector3 e = s.kind == Kind::Rotate ? t.EulerAngles() : t.LocalEulerAngles();
            s.from = Vector4(e);
            // `to` is rewritten too, so that plain interpolation in Apply takes the chosen way
            // round.
            s.to =
                Vector4(NearestTurn(e.x, s.to.x), NearestTurn(e.y, s.to.y), NearestTurn(e.z, s.to.z), 0.0f);
            break;
        }
        case Kind::RotateAround: {
            const Quaternion q = t.LocalRotation();
            s.from = Vector4(q.x, q.y, q.z, q.w);
            break;
        }
        case Kind::Scale:
            s.from = Vector4(t.LocalScale());
            break;
        default:
            break;
    }
}

void TweenSystem::Apply(Slot& s, float ratio) {
    // The eased value is not clamped. With e = 1.1, going from 0 to 10 gives 11, so an ease or
    // curve can swing past the end.
    const float e = s.useCurve ? s.curve.Evaluate(ratio) : EvaluateEase(s.ease, ratio);
    const Vector4& a = s.from;
    const Vector4& b = s.to;
    // This form gives `from` exactly at e = 0 and `to` exactly at e = 1.
    const float k = 1.0f - e;
    const Vector4 v(a.x * k + b.x * e, a.y * k + b.y * e, a.z * k + b.z * e, a.w * k + b.w * e);
    switch (s.kind) {
        case Kind::Value:
            if (s.setter) s.setter(v, ratio);
            return;
        case Kind::Call:
        case Kind::Sequence:
            return;
        default:
            break;
    }
    Transform& t = *s.target.Get();
    switch (s.kind) {
        case Kind::Move:
            t.SetPosition(Xyz(v));
            break;
        case Kind::MoveLocal:
            t.SetLocalPosition(Xyz(v));
            break;
        case Kind::MoveAxis: {
            // The position is read afresh each time and only one coordinate replaced, so tweens on
            // different axes of one object can run together.
            Vector3 p = t.Position();
            p[s.axis] = v.x;
            t.SetPosition(p);
            break;
        }
        case Kind::MoveLocalAxis: {
            Vector3 p = t.LocalPosition();
            p[s.axis] = v.x;
            t.SetLocalPosition(p);
            break;
        }
        case Kind::Rotate:
            t.SetEulerAngles(Xyz(v));
            break;
        case Kind::RotateLocal:
            t.SetLocalEulerAngles(Xyz(v));
            break;
        case Kind::RotateAround: {
            const Quaternion base(a.x, a.y, a.z, a.w);
            // The angle is scaled, not the rotation blended, so turns beyond 180 degrees work: 720
            // degrees at e = 0.5 is a full 360.
            t.SetLocalRotation(base * Quaternion::AngleAxis(b.w * e, Xyz(b)));
            break;
        }
        case Kind::Scale:
            t.SetLocalScale(Xyz(v));
            break;
        default:
            break;
    }
}

// Advances one tween by `dt` seconds. Returns kRunning, a negative value, while it goes on;
// otherwise the seconds left over after it ended, or 0 when it was killed or dropped.
double TweenSystem::Step(std::uint32_t index, double dt) {
    // This reference stays valid across callbacks: new slots do not move old ones, and the
    // caller's BusyScope holds back recycling.
    Slot& s = _slots[index];
    const std::uint32_t generation = s.generation;
    // After a callback: false when the tween ended meanwhile (killed, or its host died).
    auto stillRunning = [&] {
        if (s.generation != generation || s.state != State::Active) return false;
        if (!Alive(s)) {
            Retire(index);
            return false;
        }
        return true;
    };
    if (!Alive(s)) {
        Retire(index);  // host destroyed: dropped without callbacks
        return 0.0;
    }
    s.stepped = true;
    if (s.direction == 0) return kRunning;

    double remaining = dt;
    if (!s.started) {
        if (s.delay > 0.0) {
            // With a delay of 0.2 and dt 0.5, the tween starts now and gets the other 0.3.
            if (remaining < s.delay) {
                s.delay -= remaining;
                return kRunning;
            }
            remaining -= s.delay;
            s.delay = 0.0;
        }
        s.started = true;
        // Runs before onStart, so a transform changed in that callback does not alter the captured
        // start.
        CaptureStart(s);
        if (s.onStart) {
            s.onStart();
            if (!stillRunning()) return 0.0;
            if (s.direction == 0) return kRunning;
        }
    }
    if (s.kind == Kind::Sequence) return StepSequence(index, remaining);

    const double d = s.duration;
    bool passEnded = false;
    double overshoot = 0.0;
    float ratio;
    // Handled apart to avoid dividing by zero below.
    if (d <= 0.0) {
        passEnded = true;
        overshoot = remaining;  // a zero-length pass takes no time
        ratio = s.direction > 0 ? 1.0f : 0.0f;
    } else {
        s.elapsed += remaining * s.direction;
        if (s.direction > 0 && s.elapsed >= d) {
            overshoot = s.elapsed - d;
            s.elapsed = d;
            passEnded = true;
        } else if (s.direction < 0 && s.elapsed <= 0.0) {
            overshoot = -s.elapsed;
            s.elapsed = 0.0;
            passEnded = true;
        }
        ratio = static_cast<float>(s.elapsed / d);
    }

    Apply(s, ratio);
    // Only a Value tween runs caller code inside Apply, through its setter.
    if (s.kind == Kind::Value && !stillRunning()) return 0.0;
    if (s.onUpdate) {
        s.onUpdate(ratio);
        if (!stillRunning()) return 0.0;
    }
    if (!passEnded) return kRunning;

    if (s.passesLeft == 1 || s.passesLeft == 0) {
        // Retire first, so the callback sees the tween as ended.
        Retire(index);
        if (s.onComplete) s.onComplete();  // the slot waits until the update ends: safe to run in place
        return overshoot;
    }
    if (s.passesLeft > 0) --s.passesLeft;
    // At most one pass ends per update, and the next never starts beyond its own length; extra
    // time from a very long frame is dropped.
    overshoot = std::min(overshoot, d);
    if (s.loopType == LoopType::Yoyo) {
        s.direction = static_cast<std::int8_t>(-s.direction);
    } else if (s.kind == Kind::RotateAround) {
        const Quaternion q = s.target.Get()->LocalRotation();  // repeats add up: the next turn starts here
        s.from = Vector4(q.x, q.y, q.z, q.w);
    }
    // With d = 1 and overshoot 0.2, Restart going forward resumes at 0.2, and a yoyo that has just
    // turned back resumes at 0.8. The new position is applied on the next update.
    s.elapsed = s.direction > 0 ? overshoot : d - overshoot;
    if (s.onLoop) {
        s.onLoop();
        if (!stillRunning()) return 0.0;
    }
    return kRunning;
}

// Spends `dt` along the steps, several in one call if time allows. Members get the sequence's
// time, so the sequence's ignoreTimeScale decides and theirs is not read. An empty sequence
// completes on its first update.
double TweenSystem::StepSequence(std::uint32_t index, double dt) {
    Slot& s = _slots[index];
    const std::uint32_t generation = s.generation;
    double remaining = dt;
    while (s.stepIndex < s.steps.size()) {
        const TweenId member = s.steps[s.stepIndex].tween;
        if (member.IsNone()) {
            // No callback runs while this reference is held; one could append a step and
            // reallocate `steps`.
            double& left = s.steps[s.stepIndex].delay;
            if (remaining < left) {
                left -= remaining;
                return kRunning;
            }
            remaining -= left;
            left = 0.0;
            ++s.stepIndex;
            continue;
        }
        if (!Live(member)) {  // killed from outside, or dropped: go on with the next step
            ++s.stepIndex;
            continue;
        }
        const double leftover = Step(member.slot, remaining);
        // The member's callbacks may have killed this sequence or destroyed its host.
        if (s.generation != generation || s.state != State::Active) return 0.0;
        if (!Alive(s)) {
            Retire(index);
            return 0.0;
        }
        if (leftover < 0.0) return kRunning;
        // If the member needed 0.1 of 0.25 seconds, the next step receives 0.15 in the same
        // update.
        remaining = leftover;
        ++s.stepIndex;
    }
    Retire(index);
    if (s.onComplete) s.onComplete();
    return remaining;
}

void TweenSystem::Update() {
    BusyScope busy(*this);
    // Tweens created during the previous update start taking time here.
    if (!_joining.empty()) {
        _active.insert(_active.end(), _joining.begin(), _joining.end());
        _joining.clear();
    }
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    _iterating = true;
    // New tweens go to _joining while _iterating is set, so the list keeps this length throughout
    // the loop.
    const std::size_t n = _active.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry e = _active[i];
        const Slot& s = _slots[e.slot];
        if (s.generation != e.generation || s.state != State::Active || s.parent != kNoSlot) continue;
        Step(e.slot, s.ignoreTimeScale ? unscaled : scaled);
    }
    _iterating = false;
    // Ended tweens had their generation moved on by Retire, so their entries no longer match.
    // Waiting sequence members do match and stay listed.
    std::erase_if(_active, [this](const Entry& e) { return _slots[e.slot].generation != e.generation; });
}

}  // namespace engine
