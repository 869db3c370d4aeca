/*
 * Builds the editable description of a controller: its parameters, layers, states and any-state
 * transitions. Names are checked for duplicates as parameters and states are added, while links
 * between states stay plain names until Compile resolves them to indices. The Add calls for
 * layers, states and transitions return references for further setup; the containers behind them
 * are deques, so appending more elements leaves those references valid.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

#include "engine/anim/NameHash.h"
#include "engine/log/Log.h"

namespace engine {

// Compares exact names in the order added. Null means no match, which AddState and SetDefaultState
// use as their existence test.
AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) {
    for (AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {
    // Guarantees that layer 0 exists, which the default layer argument of the other calls relies
    // on.
    AddLayer("Base Layer");
}

bool AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    if (parameter.name.empty()) {
        log::Error("controller '{}': a parameter needs a name; ignored", _name);
        return false;
    }
    for (const AnimatorControllerParameter& p : _parameters) {
        if (p.name == parameter.name) {
            log::Error("controller '{}': parameter '{}' exists already; ignored", _name, parameter.name);
            return false;
        }
    }
    // Replaces whatever hash the caller filled in, so it agrees with the name. Two different names
    // with equal hashes are both accepted here; Compile drops the later one.
    parameter.nameHash = NameHash(parameter.name);
    _parameters.push_back(std::move(parameter));
    return true;
}

namespace {
// The defaults stay at zero and false, so a trigger made this way starts unset.
AnimatorControllerParameter Named(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = type;
    return p;
}
}  // namespace

bool AnimatorController::AddTrigger(std::string name) {
    return AddParameter(Named(std::move(name), AnimatorControllerParameterType::Trigger));
}

bool AnimatorController::AddBool(std::string name, bool defaultValue) {
    AnimatorControllerParameter p = Named(std::move(name), AnimatorControllerParameterType::Bool);
    p.defaultBool = defaultValue;
    return AddParameter(std::move(p));
}

bool AnimatorController::AddFloat(std::string name, float defaultValue) {
    AnimatorControllerParameter p = Named(std::move(name), AnimatorControllerParameterType::Float);
    p.defaultFloat = defaultValue;
    return AddParameter(std::move(p));
}

bool AnimatorController::AddInteger(std::string name, int defaultValue) {
    AnimatorControllerParameter p = Named(std::move(name), AnimatorControllerParameterType::Int);
    p.defaultInt = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    _layers.push_back(AnimatorControllerLayer{});
    _layers.back().name = std::move(name);
    return _layers.back();
}

AnimatorControllerLayer& AnimatorController::Layer(int index) {
    // With just the base layer, index 0 passes and 1 or -1 throws. AddState, SetDefaultState and
    // AddAnyStateTransition inherit this check.
    if (index < 0 || index >= LayerCount())
        throw std::out_of_range("controller '" + _name + "' has no layer " + std::to_string(index));
    return _layers[static_cast<std::size_t>(index)];
}

const AnimatorControllerLayer& AnimatorController::Layer(int index) const {
    // Casting away const holds up because the other overload only checks the index and returns a
    // reference; it must stay free of modifications.
    return const_cast<AnimatorController*>(this)->Layer(index);
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                            int layer) {
    AnimatorControllerLayer& l = Layer(layer);
    // On a duplicate the clip passed in is discarded, and settings chained onto the result change
    // the existing state. The search has to come before the name is moved from.
    if (AnimatorState* existing = l.FindState(name)) {
        log::Error("controller '{}': state '{}' exists already in layer '{}'; kept the first", _name, name,
                   l.name);
        return *existing;
    }
    l.states.push_back(AnimatorState{});
    AnimatorState& s = l.states.back();
    s.name = std::move(name);
    s.clip = std::move(clip);
    return s;
}

void AnimatorController::SetDefaultState(std::string_view name, int layer) {
    AnimatorControllerLayer& l = Layer(layer);
    // The state must already be in the layer, so add it before making it the default.
    if (!l.FindState(name)) {
        log::Error("controller '{}': no state '{}' in layer '{}' to make the default; ignored", _name, name,
                   l.name);
        return;
    }
    l.defaultState = std::string(name);
}

// The destination is not checked here, so it may name a state that is added later. The caller must
// still give the transition a condition or an exit time through the returned reference, or Compile
// drops it.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string destinationState, int layer) {
    AnimatorControllerLayer& l = Layer(layer);
    l.anyStateTransitions.push_back(AnimatorTransition{});
    l.anyStateTransitions.back().destination = std::move(destinationState);
    return l.anyStateTransitions.back();
}

}  // namespace engine
