#pragma once
// One plunger of the sink mini-game, driven by its own animator: "Plunger_In" brings it into the
// sink and ends with the start event (without parameter), after which the pumping state plays at
// the float "Speed"; each completed stroke raises the named event "End"; "Plunger_Out" lifts it
// away.
//
// - Initialize: takes the animator and the animation-event relay of its object and subscribes to
//   the start event (pumping may begin) and to "End" (raises ReachedEnd). A plunger put in use a
//   second time does not subscribe again, so each "End" raises ReachedEnd once.
// - PlayAnimInit: activates the object and plays "Plunger_In". It also clears the started mark,
//   so a plunger swapped out and back does not pump during its own entry (the mark is otherwise
//   cleared only by Finish).
// - OnDragged, once started: the running speed tween is cancelled with its completion (speed 0),
//   the speed is set to 1, then a value tween from 0.3 to 1 over 0.1 s feeds SetSpeed and sets the
//   speed to 0 when it completes: the plunger pumps while the finger keeps moving and stops 0.1 s
//   after it stops. Drags before the start event are ignored.
// - OnReleased, once started and with a speed tween running: it is cancelled with its completion.
// - SetSpeed: only a changed value is stored and given to the animator's "Speed".
// - Finish: the speed tween is cancelled with its completion, the started mark cleared, and
//   "Plunger_Out" plays.
// A plunger without an animator or relay is logged at Initialize and never pumps.

#include <optional>

#include "core/input/PointerEvent.h"
#include "core/util/TweenWrapper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {
class AnimEventTriggerDetector;
}

namespace game::pumpthesink {

class Plunger final : public engine::Component {
public:
    static constexpr const char* kInState = "Plunger_In";
    static constexpr const char* kOutState = "Plunger_Out";
    static constexpr const char* kSpeedParameter = "Speed";
    static constexpr const char* kStrokeEvent = "End";
    static constexpr float kSpeedTweenSeconds = 0.1f;

    // One pump stroke completed.
    engine::Event<> ReachedEnd;

    void Initialize();
    void PlayAnimInit();
    void OnDragged(const PointerEventPtr& eventData);
    void OnReleased(const PointerEventPtr& eventData);
    void SetSpeed(float speed);
    void Finish();

    bool Started() const { return _started; }
    float Speed() const { return _speed; }

private:
    void StopSpeedTween();

    bool _started = false;
    float _speed = 0.0f;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animatorEventHandler;
    TweenWrapper _tween;
    bool _subscribed = false;
};

}  // namespace game::pumpthesink
