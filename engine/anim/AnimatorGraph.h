#pragma once
// The form of a controller an Animator runs: names resolved to indices once, when the animator
// takes the controller, so an update never looks anything up by name. Problems found here
// (unknown states or parameters, a condition that cannot apply to its parameter's type, a
// transition that would fire every update, hash collisions) are logged once and the offending
// transition or parameter left out. Internal to the animator.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine::anim_detail {

struct Condition {
    AnimatorConditionMode mode;
    int parameter;  // index into Graph::parameters
    float threshold;
};

struct Transition {
    int destination;  // state index in the layer
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime;
    bool canTransitionToSelf;
};

struct State {
    std::string name;
    int nameHash;
    int fullPathHash;  // of "<layer name>.<state name>"
    std::shared_ptr<const AnimationClip> clip;
    double length;  // seconds of one pass at rate 1
    float speed;
    int speedParameter;  // float parameter index, or -1
    bool loop;
    std::vector<Transition> transitions;
};

struct Layer {
    std::string name;
    std::vector<State> states;
    std::vector<Transition> anyState;
    int defaultState = -1;  // -1: the layer has no states
};

struct Graph {
    std::shared_ptr<const AnimatorController> controller;  // keeps clips alive
    std::vector<AnimatorControllerParameter> parameters;
    std::unordered_map<int, int> parameterByHash;
    std::vector<Layer> layers;

    // -1 when absent.
    int FindParameter(int hash) const;
    int FindState(int layer, int hash) const;  // short name or full path hash
};

Graph Compile(std::shared_ptr<const AnimatorController> controller);

}  // namespace engine::anim_detail
