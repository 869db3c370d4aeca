#pragma once
// An animator controller built in code: parameters shared by all layers, and per layer a state
// machine (states, a default state, transitions from any state). Controllers are shared assets:
// many animators may use one (std::shared_ptr).
//
//   auto c = std::make_shared<AnimatorController>("Chest");
//   c->AddTrigger("Open");
//   c->AddState("Closed", closedClip).loop = true;       // the first state is the default
//   c->AddState("Opening", openClip).AddTransition("Opened").ExitTime(1.0f);
//   c->AddState("Opened", openedClip);
//   c->AddAnyStateTransition("Opening").When("Open").ToSelf(false);
//
// An animator reads the controller when it is assigned (Animator::SetController); edit a
// controller before assigning it, or assign it again afterwards.
//
// Errors: a duplicate parameter or state name, an unknown layer or state to set as default are
// logged and ignored (AddState with a duplicate name returns the existing state). Names given in
// transitions are checked when an animator takes the controller.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorState.h"

namespace engine {

struct AnimatorControllerLayer {
    std::string name;
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> anyStateTransitions;
    std::string defaultState;  // empty: the first state

    AnimatorState* FindState(std::string_view stateName);
    const AnimatorState* FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "AnimatorController");  // with a "Base Layer"

    const std::string& Name() const { return _name; }

    // Parameters. Each returns false (and logs) when the name is empty or taken.
    bool AddParameter(AnimatorControllerParameter parameter);
    bool AddTrigger(std::string name);
    bool AddBool(std::string name, bool defaultValue = false);
    bool AddFloat(std::string name, float defaultValue = 0.0f);
    bool AddInteger(std::string name, int defaultValue = 0);
    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }

    // Layers ("Base Layer" is layer 0). Layers update in order; a later layer's curves overwrite
    // an earlier one's on the same property.
    AnimatorControllerLayer& AddLayer(std::string name);
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    AnimatorControllerLayer& Layer(int index);  // throws std::out_of_range
    const AnimatorControllerLayer& Layer(int index) const;

    // States of a layer. An unknown layer throws std::out_of_range.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                            int layer = 0);
    void SetDefaultState(std::string_view name, int layer = 0);
    AnimatorTransition& AddAnyStateTransition(std::string destinationState, int layer = 0);

private:
    std::string _name;
    std::vector<AnimatorControllerParameter> _parameters;
    std::deque<AnimatorControllerLayer> _layers;
};

}  // namespace engine
