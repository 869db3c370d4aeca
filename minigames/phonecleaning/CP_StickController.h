#pragma once
// One cleaning stick: its body (the container) is steered over the phone by the d-pad, its head
// (the rotate container) slides in and out, lowers onto the phone while the finger drags and spins
// about its own axis meanwhile.
//
// - InitializeStick(): the d-pad is the running manager's InputManager; the head goes to its
//   starting place (InitPos) and the stick ignores the d-pad; 0.5 s later the head slides to its
//   rest place (ReleasePos) in 0.3 s, and then the stick subscribes to the d-pad's drag, release
//   and select events, takes the body's local position as its home (and target) and steers: the
//   stick reacts 0.8 s after it was initialised.
// - Drag(r) (ignored while finished): body target = (BoxMap(x bounds, r.x), home y,
//   -BoxMap(y bounds, r.y)), local; head target = SelectPos. Unless spinning: a spin made before
//   is resumed, or else the spin starts (and spinning is set): 60 degrees about the head's local
//   up every 0.5 s, eased by RotateCurve, without end; each turn adds to the last.
// - Select(r) does nothing.
// - Release(): a soft-impact haptic; body target = home, head target = ReleasePos; the spin
//   pauses where it is and spinning is cleared (the next drag resumes the same spin).
// - Every frame while not finished: body and head make a damped approach (0.1 s, each with its
//   own velocity) toward their local targets.
// - ExitAnimation(): finished; the head slides back to InitPos in 0.3 s, then the stick's object
//   is hidden.
// - FinishMovement(): finished; the spin pauses; +40 (SmallFeedback) on the running manager; a
//   success haptic; the head flies to the exit transform's world position and turns to its world
//   angles in 0.5 s, and 0.6 s later makes one more 60-degree turn in 0.5 s eased by RotateCurve.
//
// A stick that has left keeps its d-pad subscriptions: it ignores drags, and a release still
// pauses its (stopped) spin and asks for a soft impact.
//
// Editor-set: SetBounds, SetContainer, SetRotateContainer, RotateCurve, InitPos, ReleasePos,
// SelectPos, SetExitTransform.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenWrapper.h"
#include "minigames/shared/motion/DampedApproach.h"

namespace game::phonecleaning {

class CP_InputManager;

class CP_StickController final : public engine::Component {
public:
    static constexpr int kFinishScore = 40;
    static constexpr float kEnterDelay = 0.5f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSpinDegrees = 60.0f;
    static constexpr float kSpinSeconds = 0.5f;
    static constexpr float kExitSeconds = 0.5f;
    static constexpr float kLastTurnDelay = 0.6f;

    void SetBounds(float minX, float maxX, float minY, float maxY) {
        _minClampX = minX, _maxClampX = maxX, _minClampY = minY, _maxClampY = maxY;
    }
    void SetContainer(engine::Transform& body) { _container = engine::Ref<engine::Transform>(body); }
    void SetRotateContainer(engine::Transform& head) { _rotateContainer = engine::Ref<engine::Transform>(head); }
    void SetExitTransform(engine::Transform& exit) { _exitTransform = engine::Ref<engine::Transform>(exit); }

    engine::AnimationCurve RotateCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 InitPos;
    engine::Vector3 ReleasePos;
    engine::Vector3 SelectPos;

    void InitializeStick();
    void Drag(const engine::Vector3& dpadRatio);
    void Select(const engine::Vector3&) {}
    void Release();
    void ExitAnimation();
    void FinishMovement();

    bool IsGameFinished() const { return _isGameFinished; }
    bool IsRotating() const { return _rotating; }
    const engine::TweenWrapper& SpinTween() const { return _rotateContainerTween; }
    const engine::Vector3& InitialPosition() const { return _initialPosition; }
    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    const engine::Vector3& TargetContainerPosition() const { return _targetContainerPos; }
    const engine::Ref<engine::Transform>& Container() const { return _container; }
    const engine::Ref<engine::Transform>& RotateContainer() const { return _rotateContainer; }
    float MinClampX() const { return _minClampX; }
    float MaxClampX() const { return _maxClampX; }
    float MinClampY() const { return _minClampY; }
    float MaxClampY() const { return _maxClampY; }

protected:
    void Update() override;

private:
    void Steer();

    engine::Ref<CP_InputManager> _input;
    float _minClampX = -1.0f, _maxClampX = 1.0f, _minClampY = -1.0f, _maxClampY = 1.0f;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::Transform> _rotateContainer;
    engine::Ref<engine::Transform> _exitTransform;

    engine::Vector3 _initialPosition;
    engine::Vector3 _targetMovementPosition;
    engine::Vector3 _targetContainerPos;
    DampedApproach _body{0.1f};
    DampedApproach _head{0.1f};
    bool _rotating = false;
    bool _isGameFinished = true;
    engine::TweenWrapper _rotateContainerTween;
};

}  // namespace game::phonecleaning
