#pragma once
// Plays an AnimatorController on its game object.
//
// Update: once per frame in FramePhase::Animation (after tweens, before LateUpdate), while active
// and enabled, by the frame's delta time (UpdateMode Normal) or its unscaled delta
// (UnscaledTime). At time scale 0 a Normal animator therefore stands still: transitions on
// conditions still switch states, but no time passes and no events fire; an UnscaledTime one
// plays on.
//
// One update of a layer, exactly (the same total time gives the same result however it is split
// into frames):
//   1. The first transition without exit time whose conditions hold is taken: the layer's
//      any-state transitions first, then the current state's, each in the order added. At most
//      one such transition per update and layer, and again after each later change below.
//   2. The state's time advances by delta x rate (Animator Speed x state speed x its speed
//      parameter). The earliest exit-time crossing within that advance whose transition's
//      conditions hold ends the advance there; the rest of the delta goes on in the destination
//      state, from step 1.
//   3. Every event of the clip crossed by the advance fires, in time order: events on the way
//      to the transition point, all of them when one frame jumps over several, once per pass of
//      a looping clip, and those at the very start of a state (time 0, or the time Play gave) on
//      its first advance. Each fires once per crossing.
//   4. After all layers, each layer's current clip writes its curves (later layers win).
// Triggers stay set until a transition that tests them is taken or ResetTrigger clears them.
//
// From an event handler: changing a parameter re-evaluates the transitions from the event's
// time (the events at that same time still fire first); Play, a new controller, disabling the
// animator or deactivating its object ends this update there (Play's state starts on the next);
// destroying the animator is safe.
//
// Activation: on disable (of the component or its object) the animator forgets its state and
// parameters; when it becomes active and enabled again it starts over in each layer's default
// state at time 0 with the parameters at their defaults (values set while inactive are kept).
//
// Lookups by name or hashed id (StringToHash) that find nothing, and setters of the wrong type,
// are logged as warnings and ignored; getters then return 0 / false. An animator without a
// controller does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/NameHash.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };

class Animator final : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return NameHash(name); }
    // Safety cap on transitions and re-evaluations in one update of one layer (a loop of
    // zero-length exit-time transitions would otherwise never end); the rest of the delta is
    // dropped when it is reached.
    static constexpr int kMaxStepsPerUpdate = 64;

    Animator();
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& Controller() const { return _graph.controller; }
    // Takes the controller as it is now and starts over (see above). Null clears it.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Parameters, by name or by StringToHash(name).
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;  // also reads a trigger's state
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;

    // The controller's parameters (names, hashes, types, defaults), in the order declared.
    const std::vector<AnimatorControllerParameter>& Parameters() const { return _graph.parameters; }
    int ParameterCount() const { return static_cast<int>(_graph.parameters.size()); }

    // States. Play switches the layer at once to the state at `normalizedTime` (0 restarts it
    // even when it is already playing); its first update fires events from that time on.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0.0f);
    bool HasState(int layer, int stateHash) const;
    bool HasState(int layer, std::string_view stateName) const {
        return HasState(layer, StringToHash(stateName));
    }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int LayerCount() const { return static_cast<int>(_graph.layers.size()); }

    // Overall playback multiplier (1 by default).
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerRuntime {
        int state = -1;
        double time = 0.0;    // seconds into the state (unwrapped)
        bool atStart = true;  // not advanced since it began: its start time still fires events
    };
    struct PendingEvent {
        double time;
        int index;
    };
    enum class EventOutcome { Completed, ParametersChanged, Stop };

    // The frame's update (AnimatorSystem), by unscaled or scaled delta as the mode says.
    void Advance(float deltaTime);

    void Rebind();
    void EnterDefaultStates();
    void Enter(std::size_t layer, int state, double normalizedTime);
    bool StepLayer(std::size_t layer, double remaining, const std::shared_ptr<Liveness>& life,
                   std::uint64_t generation);
    const anim_detail::Transition* FindImmediate(std::size_t layer) const;
    const anim_detail::Transition* FindExitCrossing(std::size_t layer, double from, double& to,
                                                    bool closed) const;
    void Take(std::size_t layer, const anim_detail::Transition& transition);
    bool Holds(const anim_detail::Transition& transition) const;
    double Rate(const anim_detail::State& state) const;
    EventOutcome FireEvents(std::size_t layer, double from, double to, bool closed,
                            const std::shared_ptr<Liveness>& life, std::uint64_t generation,
                            double& stoppedAt);
    bool Deliver(const AnimationEvent& event, const std::shared_ptr<Liveness>& life);
    void ApplyPose(const std::shared_ptr<Liveness>& life, std::uint64_t generation);

    // The parameter's index, or -1 (logged) when it is missing or of another type (a trigger
    // passes for a bool when `triggerAsBool`). `name` is for the message only (empty for an id).
    int FindParameter(int id, std::string_view name, AnimatorControllerParameterType type, const char* what,
                      bool triggerAsBool = false) const;
    void WriteBool(int index, bool value);
    void WriteFloat(int index, float value);
    void WriteInt(int index, int value);
    bool ReadBool(int index) const;
    float ReadFloat(int index) const;
    int ReadInt(int index) const;
    anim_detail::ClipBinding& Binding(std::size_t layer, int state);

    anim_detail::Graph _graph;
    std::vector<Value> _values;
    std::vector<LayerRuntime> _layers;
    std::vector<std::vector<anim_detail::ClipBinding>> _bindings;  // [layer][state], bound lazily
    std::vector<PendingEvent> _events;                             // scratch for one advance
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    std::uint64_t _generation = 0;        // bumped by Play, Rebind: an update in progress stops
    std::uint64_t _parameterVersion = 0;  // bumped by every parameter write
    bool _bindingsStale = true;
};

}  // namespace engine
