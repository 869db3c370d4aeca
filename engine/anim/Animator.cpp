/*
 * Keeps an animator's parameter values and the current state of its layers, and serves the calls
 * that change or read them. SetController compiles the controller into _graph, and Rebind sizes
 * _values and _layers to match, so an index found in the graph is valid in them too. Parameter
 * calls pass through FindParameter, which turns a name or id into an index or -1, then to a typed
 * read or write that accepts -1. Play and the default states both go through Enter. Changes bump
 * _generation or _parameterVersion, which lets an update in progress notice them.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

using Type = AnimatorControllerParameterType;

Animator::Animator() = default;
Animator::~Animator() = default;

// The order matters: Rebind sizes its arrays from _graph, and EnterDefaultStates then fills the
// layers. A null controller compiles to an empty graph, which leaves no parameters and no layers.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _graph = anim_detail::Compile(std::move(controller));
    Rebind();
    EnterDefaultStates();
}

// Parameter values are left alone here, since OnDisable has already reset them; that is how values
// set while disabled survive. A state chosen by Play while disabled is replaced by the default.
void Animator::OnEnable() {
    World::Current().GetSystem<AnimatorSystem>().Add(*this);
    EnterDefaultStates();
}

// After Rebind the layers have state -1, so GetCurrentAnimatorStateInfo returns a default info
// until a state is entered again.
void Animator::OnDisable() {
    if (auto* system = World::Current().FindSystem<AnimatorSystem>()) system->Remove(*this);
    Rebind();
}

void Animator::Rebind() {
    _values.assign(_graph.parameters.size(), Value{});
    for (std::size_t i = 0; i < _graph.parameters.size(); ++i) {
        const AnimatorControllerParameter& p = _graph.parameters[i];
        // A value has a slot per kind and the parameter's type decides which one is used; triggers
        // share the bool slot.
        _values[i] = Value{p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    _layers.assign(_graph.layers.size(), LayerRuntime{});
    // The bindings are kept per layer and state of the graph, so they must not outlive a change of
    // graph.
    _bindingsStale = true;
    ++_generation;
    ++_parameterVersion;
}

void Animator::EnterDefaultStates() {
    // Enter indexes _layers without a check, so the sizes must agree before the loop.
    if (_layers.size() != _graph.layers.size()) _layers.assign(_graph.layers.size(), LayerRuntime{});
    for (std::size_t li = 0; li < _graph.layers.size(); ++li) Enter(li, _graph.layers[li].defaultState, 0.0);
    ++_generation;
}

// Converts the normalized time to seconds: 0.5 in a state of length 2 starts at 1.0 s. A negative
// state means the layer has none, and its time is 0. The layer index must be valid.
void Animator::Enter(std::size_t layer, int state, double normalizedTime) {
    LayerRuntime& l = _layers[layer];
    l.state = state;
    l.atStart = true;
    l.time = state >= 0 ? normalizedTime * _graph.layers[layer].states[static_cast<std::size_t>(state)].length
                        : 0.0;
}

// The lookup uses the hash alone. Both -1 and the warning come from here, so the read and write
// helpers can skip a negative index silently.
int Animator::FindParameter(int id, std::string_view name, Type type, const char* what,
                            bool triggerAsBool) const {
    const std::string label = name.empty() ? "with id " + std::to_string(id) : "'" + std::string(name) + "'";
    if (!_graph.controller) {
        log::Warn("animator on '{}' has no controller; {} of parameter {} ignored", gameObject().Name(), what,
                  label);
        return -1;
    }
    const int index = _graph.FindParameter(id);
    if (index < 0) {
        log::Warn("animator on '{}': no parameter {} in '{}'; {} ignored", gameObject().Name(), label,
                  _graph.controller->Name(), what);
        return -1;
    }
    const Type actual = _graph.parameters[static_cast<std::size_t>(index)].type;
    // Lets GetBool report whether a trigger is still set. SetBool leaves the flag false, so it is
    // refused on a trigger.
    const bool readsTrigger = triggerAsBool && type == Type::Bool && actual == Type::Trigger;
    if (actual != type && !readsTrigger) {
        log::Warn("animator on '{}': parameter '{}' is not of the type {} needs; ignored",
                  gameObject().Name(), _graph.parameters[static_cast<std::size_t>(index)].name, what);
        return -1;
    }
    return index;
}

// The version goes up even when the value is unchanged, as it counts writes, not differences.
void Animator::WriteBool(int index, bool value) {
    if (index < 0) return;
    _values[static_cast<std::size_t>(index)].b = value;
    ++_parameterVersion;
}

void Animator::WriteFloat(int index, float value) {
    if (index < 0) return;
    // NaN compares false with every number, so a condition on it could not be judged sensibly. The
    // previous value and the version stay as they were.
    if (std::isnan(value)) {
        log::Warn("animator on '{}': NaN for parameter '{}' ignored", gameObject().Name(),
                  _graph.parameters[static_cast<std::size_t>(index)].name);
        return;
    }
    _values[static_cast<std::size_t>(index)].f = value;
    ++_parameterVersion;
}

void Animator::WriteInt(int index, int value) {
    if (index < 0) return;
    _values[static_cast<std::size_t>(index)].i = value;
    ++_parameterVersion;
}

bool Animator::ReadBool(int index) const {
    return index >= 0 && _values[static_cast<std::size_t>(index)].b;
}
float Animator::ReadFloat(int index) const {
    return index >= 0 ? _values[static_cast<std::size_t>(index)].f : 0.0f;
}
int Animator::ReadInt(int index) const {
    return index >= 0 ? _values[static_cast<std::size_t>(index)].i : 0;
}

void Animator::SetTrigger(std::string_view name) {
    WriteBool(FindParameter(StringToHash(name), name, Type::Trigger, "SetTrigger"), true);
}
void Animator::SetTrigger(int id) {
    WriteBool(FindParameter(id, {}, Type::Trigger, "SetTrigger"), true);
}
void Animator::ResetTrigger(std::string_view name) {
    WriteBool(FindParameter(StringToHash(name), name, Type::Trigger, "ResetTrigger"), false);
}
void Animator::ResetTrigger(int id) {
    WriteBool(FindParameter(id, {}, Type::Trigger, "ResetTrigger"), false);
}
void Animator::SetBool(std::string_view name, bool value) {
    WriteBool(FindParameter(StringToHash(name), name, Type::Bool, "SetBool"), value);
}
void Animator::SetBool(int id, bool value) {
    WriteBool(FindParameter(id, {}, Type::Bool, "SetBool"), value);
}
bool Animator::GetBool(std::string_view name) const {
    return ReadBool(FindParameter(StringToHash(name), name, Type::Bool, "GetBool", true));
}
bool Animator::GetBool(int id) const {
    return ReadBool(FindParameter(id, {}, Type::Bool, "GetBool", true));
}
void Animator::SetFloat(std::string_view name, float value) {
    WriteFloat(FindParameter(StringToHash(name), name, Type::Float, "SetFloat"), value);
}
void Animator::SetFloat(int id, float value) {
    WriteFloat(FindParameter(id, {}, Type::Float, "SetFloat"), value);
}
float Animator::GetFloat(std::string_view name) const {
    return ReadFloat(FindParameter(StringToHash(name), name, Type::Float, "GetFloat"));
}
float Animator::GetFloat(int id) const {
    return ReadFloat(FindParameter(id, {}, Type::Float, "GetFloat"));
}
void Animator::SetInteger(std::string_view name, int value) {
    WriteInt(FindParameter(StringToHash(name), name, Type::Int, "SetInteger"), value);
}
void Animator::SetInteger(int id, int value) {
    WriteInt(FindParameter(id, {}, Type::Int, "SetInteger"), value);
}
int Animator::GetInteger(std::string_view name) const {
    return ReadInt(FindParameter(StringToHash(name), name, Type::Int, "GetInteger"));
}
int Animator::GetInteger(int id) const {
    return ReadInt(FindParameter(id, {}, Type::Int, "GetInteger"));
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // This check exists so that the warning can show the name instead of its hash. A bad layer
    // skips it and is reported by the overload below.
    if (layer >= 0 && layer < LayerCount() && _graph.FindState(layer, StringToHash(stateName)) < 0) {
        log::Warn("animator on '{}': no state '{}' in layer {}; Play ignored", gameObject().Name(), stateName,
                  layer);
        return;
    }
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (layer < 0 || layer >= LayerCount()) {
        log::Warn("animator on '{}': no layer {}; Play ignored", gameObject().Name(), layer);
        return;
    }
    const int state = _graph.FindState(layer, stateHash);
    if (state < 0) {
        log::Warn("animator on '{}': no state with id {} in layer {}; Play ignored", gameObject().Name(),
                  stateHash, layer);
        return;
    }
    // An infinite or NaN start time falls back to the start of the state; negative and above-one
    // values pass through unchanged.
    Enter(static_cast<std::size_t>(layer), state, std::isfinite(normalizedTime) ? normalizedTime : 0.0);
    // Reached only on success, so a rejected Play does not interrupt an update in progress.
    ++_generation;
}

// Logs nothing, which makes it suitable for probing; an invalid layer gives false because
// Graph::FindState checks the range.
bool Animator::HasState(int layer, int stateHash) const {
    return _graph.FindState(layer, stateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= LayerCount()) {
        log::Warn("animator on '{}': no layer {} for the state info", gameObject().Name(), layer);
        return info;
    }
    const LayerRuntime& l = _layers[static_cast<std::size_t>(layer)];
    if (l.state < 0) return info;
    const anim_detail::State& s =
        _graph.layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(l.state)];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    // The time is not wrapped, so a looping state of length 2 that is 5 seconds in reports 2.5:
    // two full passes and half of the third.
    info.normalizedTime = static_cast<float>(l.time / s.length);
    info.speed = s.speed;
    info.speedMultiplier =
        s.speedParameter >= 0 ? _values[static_cast<std::size_t>(s.speedParameter)].f : 1.0f;
    // The length is reported as played: 3 seconds at speed 2 with multiplier 1.5 gives a rate of 3
    // and a length of 1. The absolute value keeps it positive for backward speeds, and a rate of 0
    // reports the plain length to avoid dividing by zero. The animator's own Speed is not
    // included.
    const double rate = std::fabs(static_cast<double>(info.speed) * info.speedMultiplier);
    info.length = static_cast<float>(rate > 0.0 ? s.length / rate : s.length);
    info.loop = s.loop;
    return info;
}

// Zero and negative speeds are accepted; a rejected value leaves the former speed in place.
void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed)) {
        log::Warn("animator on '{}': speed {} is invalid; ignored", gameObject().Name(), speed);
        return;
    }
    _speed = speed;
}

}  // namespace engine
