// The time-stepping half of Animator: transitions, events and the pose (see Animator.h for the
// rules this implements).

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;
using anim_detail::State;
using anim_detail::Transition;

namespace {

// The first time in the interval from `from` to `to` (open at `from` unless `closed`) at which
// a state of `length` seconds reaches normalized time `exitTime`, or -1.
double ExitCrossing(double exitTime, double length, double from, double to, bool closed) {
    const double e = std::max(0.0, exitTime);
    auto before = [&](double t) { return closed ? t < from : t <= from; };
    // An exit time of 1 or more is reached once: 1.5 in a 2-second state is crossed at 3.0 and not
    // again.
    if (e >= 1.0) {
        const double t = e * length;
        return !before(t) && t <= to ? t : -1.0;
    }
    // Below 1 the crossing repeats in each pass. k starts as a low estimate that the loop moves
    // on: with e 0.8, length 2 and from 3.7, floor(1.05) gives k 1 and t 3.6, which is behind, so
    // k becomes 2 and t 5.6.
    double k = std::max(0.0, std::floor(from / length - e));
    double t = (k + e) * length;
    while (before(t)) t = (++k + e) * length;
    return t <= to ? t : -1.0;
}

}  // namespace

// Steps the layers in order, then poses the object once with the final times. The liveness token
// and generation are taken before a handler can run. After a false from StepLayer the animator may
// be destroyed, so no member is touched again.
void Animator::Advance(float deltaTime) {
    if (_graph.layers.empty()) return;
    const std::shared_ptr<Liveness> life = Life();
    const std::uint64_t generation = _generation;
    for (std::size_t li = 0; li < _graph.layers.size(); ++li) {
        if (!StepLayer(li, deltaTime, life, generation)) return;
    }
    ApplyPose(life, generation);
}

double Animator::Rate(const State& s) const {
    double rate = static_cast<double>(_speed) * s.speed;
    if (s.speedParameter >= 0) rate *= _values[static_cast<std::size_t>(s.speedParameter)].f;
    return rate;
}

bool Animator::Holds(const Transition& t) const {
    for (const anim_detail::Condition& c : t.conditions) {
        const Value& v = _values[static_cast<std::size_t>(c.parameter)];
        const bool isInt = _graph.parameters[static_cast<std::size_t>(c.parameter)].type == Type::Int;
        const double number = isInt ? static_cast<double>(v.i) : static_cast<double>(v.f);
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v.b;
                break;
            case Mode::IfNot:
                ok = !v.b;
                break;
            case Mode::Greater:
                ok = number > c.threshold;
                break;
            case Mode::Less:
                ok = number < c.threshold;
                break;
            case Mode::Equals:
                // The threshold rounds to the nearest integer, halves away from zero: 2.5 compares
                // as 3.
                ok = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case Mode::NotEqual:
                ok = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// The first match wins, any-state transitions before the state's own. The layer must have a
// current state, which StepLayer checks.
const Transition* Animator::FindImmediate(std::size_t layer) const {
    const anim_detail::Layer& l = _graph.layers[layer];
    const int current = _layers[layer].state;
    for (const Transition& t : l.anyState)
        if (!t.hasExitTime && (t.canTransitionToSelf || t.destination != current) && Holds(t)) return &t;
    for (const Transition& t : l.states[static_cast<std::size_t>(current)].transitions)
        if (!t.hasExitTime && Holds(t)) return &t;
    return nullptr;
}

// `to` goes in as the end of the step and comes out as the earliest crossing found, unchanged if
// there is none. Conditions are judged with the parameter values at the start of the step.
const Transition* Animator::FindExitCrossing(std::size_t layer, double from, double& to, bool closed) const {
    const anim_detail::Layer& l = _graph.layers[layer];
    const int current = _layers[layer].state;
    const double length = l.states[static_cast<std::size_t>(current)].length;
    const Transition* best = nullptr;
    auto consider = [&](const Transition& t) {
        if (!t.hasExitTime || !Holds(t)) return;
        const double at = ExitCrossing(t.exitTime, length, from, to, closed);
        // Each hit shortens the interval for the rest: from 0 to 3 in a 2-second state, exit time
        // 0.9 sets `to` to 1.8, then 0.5 brings it to 1.0 and wins.
        if (at < 0.0 || (best && at >= to)) return;  // ties keep the earlier transition
        best = &t;
        to = at;
    };
    for (const Transition& t : l.anyState)
        if (t.canTransitionToSelf || t.destination != current) consider(t);
    for (const Transition& t : l.states[static_cast<std::size_t>(current)].transitions) consider(t);
    return best;
}

void Animator::Take(std::size_t layer, const Transition& t) {
    for (const anim_detail::Condition& c : t.conditions)
        if (_graph.parameters[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
            _values[static_cast<std::size_t>(c.parameter)].b = false;
    Enter(layer, t.destination, 0.0);
}

// Plays one layer through the update's time in pieces, each ending at an exit crossing, at an
// event whose handler changed a parameter, or when the time is used up. False makes Advance stop
// altogether; running out of steps returns true, so the other layers go on.
bool Animator::StepLayer(std::size_t layer, double remaining, const std::shared_ptr<Liveness>& life,
                         std::uint64_t generation) {
    if (_layers[layer].state < 0) return true;
    bool checkImmediate = true;
    for (int step = 0; step < kMaxStepsPerUpdate; ++step) {
        if (checkImmediate) {
            checkImmediate = false;
            if (const Transition* t = FindImmediate(layer)) Take(layer, *t);
        }
        // Comes after the immediate check, so a zero delta still lets parameters switch states.
        if (remaining <= 0.0) return true;
        const State& s = _graph.layers[layer].states[static_cast<std::size_t>(_layers[layer].state)];
        const double rate = Rate(s);
        // Nothing moves at rate 0, and the divisions by rate below rely on leaving here.
        if (rate == 0.0) return true;
        const double from = _layers[layer].time;
        // At a state's start the interval includes `from`, so an event at time 0 can fire. Later
        // steps leave `from` out, because the step before already covered that moment.
        const bool closed = _layers[layer].atStart;
        double to = from + remaining * rate;
        // Exit times are looked for only when playing forwards. A hit pulls `to` back, so events
        // past the crossing do not fire.
        const Transition* exit = rate > 0.0 ? FindExitCrossing(layer, from, to, closed) : nullptr;

        double stoppedAt = to;
        switch (FireEvents(layer, from, to, closed, life, generation, stoppedAt)) {
            case EventOutcome::Stop:
                return false;
            case EventOutcome::ParametersChanged:
                // Converts the clip time used back to update time. The signs cancel when playing
                // backwards: from 2.0 to 1.0 at rate -2 uses 0.5 s. The clamp absorbs rounding.
                remaining = std::max(0.0, remaining - (stoppedAt - from) / rate);
                _layers[layer].time = stoppedAt;
                _layers[layer].atStart = false;
                checkImmediate = true;
                continue;
            case EventOutcome::Completed:
                break;
        }
        _layers[layer].time = to;
        _layers[layer].atStart = false;
        if (!exit) return true;
        remaining = std::max(0.0, remaining - (to - from) / rate);
        Take(layer, *exit);
        checkImmediate = true;
    }
    // A step can use no time, for example when an exit time of 0 is crossed in a closed interval,
    // so a cycle of such transitions could go on forever without the limit.
    log::Warn(
        "animator on '{}': more than {} transitions and re-evaluations in one update of layer {}; "
        "the rest of the frame's time is dropped",
        gameObject().Name(), kMaxStepsPerUpdate, layer);
    return true;
}

// Gathers the interval's events first, then delivers them. `stoppedAt` is written only when a
// handler changed a parameter.
Animator::EventOutcome Animator::FireEvents(std::size_t layer, double from, double to, bool closed,
                                            const std::shared_ptr<Liveness>& life, std::uint64_t generation,
                                            double& stoppedAt) {
    const State& s = _graph.layers[layer].states[static_cast<std::size_t>(_layers[layer].state)];
    if (!s.clip || s.clip->Events().empty()) return EventOutcome::Completed;
    // Held for the whole delivery: a handler may replace the controller that owns the clip.
    const std::shared_ptr<const AnimationClip> clip = s.clip;
    const auto& events = clip->Events();
    const double length = s.length;
    const bool forward = to >= from;
    const double lo = forward ? from : to;
    const double hi = forward ? to : from;
    auto inside = [&](double t) {
        if (forward) return (closed ? t >= from : t > from) && t <= to;
        return t >= to && (closed ? t <= from : t < from);
    };

    _events.clear();
    // The passes the interval touches: from 3 to 5 in a 2-second loop gives k 1 and 2, so an event
    // at 0.5 is tried at 2.5 and 4.5 and only the second is inside. Without looping there is pass
    // 0 alone, so events do not repeat.
    const double kFirst = s.loop ? std::floor(lo / length) : 0.0;
    const double kLast = s.loop ? std::floor(hi / length) : 0.0;
    for (double k = kFirst; k <= kLast; ++k) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const double t = k * length + std::clamp(static_cast<double>(events[i].time), 0.0, length);
            if (inside(t)) _events.push_back(PendingEvent{t, static_cast<int>(i)});
        }
    }
    if (!forward) std::reverse(_events.begin(), _events.end());

    // Delivery may re-enter this animator (Play, parameters), so walk a private copy.
    const std::vector<PendingEvent> pending = _events;
    const std::uint64_t parameters = _parameterVersion;
    bool changed = false;
    for (std::size_t n = 0; n < pending.size(); ++n) {
        // Events sharing the moment of the change are still delivered; later ones are left to the
        // step that StepLayer restarts from there.
        if (changed && pending[n].time != stoppedAt) return EventOutcome::ParametersChanged;
        _layers[layer].time = pending[n].time;
        _layers[layer].atStart = false;
        // A false means the animator is gone, so it has to be tested before `_generation` is read.
        if (!Deliver(events[static_cast<std::size_t>(pending[n].index)], life)) return EventOutcome::Stop;
        if (_generation != generation || !IsActiveAndEnabled()) return EventOutcome::Stop;
        if (!changed && _parameterVersion != parameters) {
            changed = true;
            stoppedAt = pending[n].time;
        }
    }
    return changed ? EventOutcome::ParametersChanged : EventOutcome::Completed;
}

// Receivers are held as Refs because a handler may destroy others on the list, which would leave
// raw pointers dangling. Components added by a handler miss this event.
bool Animator::Deliver(const AnimationEvent& event, const std::shared_ptr<Liveness>& life) {
    std::vector<Ref<Component>> receivers;
    for (IAnimationEventReceiver* r : gameObject().GetComponents<IAnimationEventReceiver>())
        if (auto* c = dynamic_cast<Component*>(r)) receivers.emplace_back(*c);
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        if (!c || c->IsDestroying()) continue;
        dynamic_cast<IAnimationEventReceiver&>(*c).OnAnimationEvent(event.functionName,
                                                                    event.stringParameter);
        if (!life->target) return false;  // the animator itself was destroyed
    }
    return true;
}

// The first call after the table went stale rebuilds it whole, which also ends references returned
// earlier. Entries follow the graph's layer and state indices.
anim_detail::ClipBinding& Animator::Binding(std::size_t layer, int state) {
    if (_bindingsStale) {
        _bindings.assign(_graph.layers.size(), {});
        for (std::size_t li = 0; li < _graph.layers.size(); ++li)
            _bindings[li].resize(_graph.layers[li].states.size());
        _bindingsStale = false;
    }
    return _bindings[layer][static_cast<std::size_t>(state)];
}

// Layers are written in order, so a later layer overrides an earlier one where both animate the
// same property.
void Animator::ApplyPose(const std::shared_ptr<Liveness>& life, std::uint64_t generation) {
    auto keepGoing = [&] { return life->target && _generation == generation && IsActiveAndEnabled(); };
    for (std::size_t li = 0; li < _graph.layers.size(); ++li) {
        const int state = _layers[li].state;
        if (state < 0) continue;
        const State& s = _graph.layers[li].states[static_cast<std::size_t>(state)];
        if (!s.clip || s.clip->Curves().empty()) continue;
        const std::shared_ptr<const AnimationClip> clip = s.clip;
        const double t = _layers[li].time;
        // floor keeps backward loops in range: -0.5 in a 2-second clip becomes 1.5. A state that
        // does not loop holds its first or last pose.
        const double local = s.loop ? t - std::floor(t / s.length) * s.length : std::clamp(t, 0.0, s.length);
        anim_detail::ClipBinding& binding = Binding(li, state);
        if (!binding.IsBound()) binding.Bind(*clip, transform(), gameObject().Name());
        binding.Apply(*clip, static_cast<float>(local), keepGoing);
        if (!keepGoing()) return;
    }
}

}  // namespace engine
