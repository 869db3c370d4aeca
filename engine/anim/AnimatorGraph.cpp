/*
 * Turns a controller into the flat graph that an animator runs on, with names replaced by indices
 * and hashes. Compile first takes the parameters, then for each layer the states, their
 * transitions, the any-state transitions and the default state. The later steps look up what the
 * earlier ones stored. Faulty pieces are logged and left out or replaced by a fallback, so the
 * rest of the controller still works.
 */
#include "engine/anim/AnimatorGraph.h"

#include <optional>

#include "engine/anim/NameHash.h"
#include "engine/log/Log.h"

namespace engine::anim_detail {

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// If and IfNot need a bool or trigger, the ordering tests a number, and the equality tests an
// integer; Equals on a float is refused. The final return covers values outside the enum.
bool ModeFits(Mode mode, Type type) {
    switch (mode) {
        case Mode::If:
        case Mode::IfNot:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    return false;
}

// The index found in the source layer also holds in the compiled one, because Compile adds one
// state per source state in the same order.
int StateIndex(const AnimatorControllerLayer& layer, const std::string& name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

// An empty result tells the caller to drop the transition. One bad condition discards it whole,
// since keeping the others would let it be taken more easily than its definition says.
std::optional<Transition> CompileTransition(const Graph& g, const AnimatorController& c,
                                            const AnimatorControllerLayer& layer, const AnimatorTransition& t,
                                            const std::string& from) {
    const int destination = StateIndex(layer, t.destination);
    if (destination < 0) {
        log::Error("controller '{}': transition from '{}' to unknown state '{}' in layer '{}'; dropped",
                   c.Name(), from, t.destination, layer.name);
        return std::nullopt;
    }
    // With neither a condition nor an exit time, nothing would determine when the transition is
    // due.
    if (t.conditions.empty() && !t.hasExitTime) {
        log::Error("controller '{}': transition from '{}' to '{}' has no condition and no exit time; dropped",
                   c.Name(), from, t.destination);
        return std::nullopt;
    }
    Transition out{destination, {}, t.hasExitTime, t.exitTime, t.canTransitionToSelf};
    for (const AnimatorCondition& cond : t.conditions) {
        const int p = g.FindParameter(NameHash(cond.parameter));
        // A matching hash is not enough: a parameter dropped for a hash collision would otherwise
        // resolve to the one that was kept. Comparing the names catches that.
        if (p < 0 || g.parameters[static_cast<std::size_t>(p)].name != cond.parameter) {
            log::Error("controller '{}': transition from '{}' to '{}' uses unknown parameter '{}'; dropped",
                       c.Name(), from, t.destination, cond.parameter);
            return std::nullopt;
        }
        if (!ModeFits(cond.mode, g.parameters[static_cast<std::size_t>(p)].type)) {
            log::Error(
                "controller '{}': transition from '{}' to '{}' tests parameter '{}' in a way its type "
                "does not allow; dropped",
                c.Name(), from, t.destination, cond.parameter);
            return std::nullopt;
        }
        out.conditions.push_back(Condition{cond.mode, p, cond.threshold});
    }
    return out;
}

}  // namespace

int Graph::FindParameter(int hash) const {
    auto it = parameterByHash.find(hash);
    return it == parameterByHash.end() ? -1 : it->second;
}

// Accepts the hash of the short name or of the layer-qualified one. The scan runs in state order
// and the first match wins.
int Graph::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

Graph Compile(std::shared_ptr<const AnimatorController> controller) {
    Graph g;
    if (!controller) return g;
    const AnimatorController& c = *controller;
    // Sharing ownership keeps the controller alive for as long as the graph refers to it.
    // Parameters are copied below, so later edits to the controller do not reach this graph.
    g.controller = controller;

    for (const AnimatorControllerParameter& p : c.Parameters()) {
        const int hash = NameHash(p.name);
        // Lookups go by hash alone, so two parameters cannot share one; the first declared stays.
        if (g.parameterByHash.contains(hash)) {
            log::Error("controller '{}': parameter '{}' has the same hash as another; dropped", c.Name(),
                       p.name);
            continue;
        }
        // The size before the push is the index the parameter is about to get. It can differ from
        // the position in the controller once a parameter has been dropped.
        g.parameterByHash.emplace(hash, static_cast<int>(g.parameters.size()));
        g.parameters.push_back(p);
        g.parameters.back().nameHash = hash;
    }

    for (int li = 0; li < c.LayerCount(); ++li) {
        const AnimatorControllerLayer& src = c.Layer(li);
        Layer layer;
        layer.name = src.name;
        for (const AnimatorState& s : src.states) {
            State state;
            state.name = s.name;
            state.nameHash = NameHash(s.name);
            // A state "Closed" in "Base Layer" is hashed as "Base Layer.Closed", so it can be
            // addressed with or without its layer.
            state.fullPathHash = NameHash(src.name + "." + s.name);
            state.clip = s.clip;
            // A state without a clip still gets a length, which normalized times are measured
            // against.
            state.length = s.clip ? s.clip->PlaybackLength() : AnimationClip::kFallbackLength;
            state.speed = s.speed;
            state.speedParameter = -1;
            state.loop = s.loop;
            if (!s.speedParameter.empty()) {
                const int p = g.FindParameter(NameHash(s.speedParameter));
                // A missing or non-float parameter leaves the index at -1, and
                // GetCurrentAnimatorStateInfo then reports a multiplier of 1.
                if (p >= 0 && g.parameters[static_cast<std::size_t>(p)].type == Type::Float)
                    state.speedParameter = p;
                else
                    log::Error(
                        "controller '{}': state '{}' uses '{}' as its speed, which is no float parameter; "
                        "ignored",
                        c.Name(), s.name, s.speedParameter);
            }
            layer.states.push_back(std::move(state));
        }
        for (std::size_t si = 0; si < src.states.size(); ++si) {
            // The same index serves the source and the compiled state, and the order of the
            // transitions is kept because it decides which is tried first.
            for (const AnimatorTransition& t : src.states[si].transitions)
                if (auto ct = CompileTransition(g, c, src, t, src.states[si].name))
                    layer.states[si].transitions.push_back(std::move(*ct));
        }
        // "Any State" is only a label for the log messages here, not a state that is looked up.
        for (const AnimatorTransition& t : src.anyStateTransitions)
            if (auto ct = CompileTransition(g, c, src, t, "Any State"))
                layer.anyState.push_back(std::move(*ct));
        if (!layer.states.empty()) {
            // An empty name means the first state. A name that matches none, possible because the
            // field is public, also falls back to index 0.
            layer.defaultState = src.defaultState.empty() ? 0 : StateIndex(src, src.defaultState);
            if (layer.defaultState < 0) layer.defaultState = 0;
        }
        g.layers.push_back(std::move(layer));
    }
    return g;
}

}  // namespace engine::anim_detail
