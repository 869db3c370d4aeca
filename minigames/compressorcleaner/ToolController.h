#pragma once
// The compressed-air nozzle: it grows into view, blows once by itself, then follows the player's
// drag inside a rectangle and blows while a finger is down.
//
// - Move(): the model's scale goes from 0 to 1 in 0.5 s (out-back); then the rotator starts, the
//   nozzle blows (OnPressed), and 0.5 s later it stops blowing, takes the drag handler's events
//   (drag, press, release) and starts smoothing.
// - OnPressed: blowing: the blast effect shows, a continuous haptic (0.3, 0.18) runs, the rotator
//   child tweens to its pressed pose (0.3 s; the previous move tween is killed), the stream starts.
//   OnReleased: the effect hides, the haptics stop, the child tweens back to its released pose
//   (only once it was ever pressed), the stream stops.
// - ControlCharacter (each drag): a drag while not blowing starts the blast first; the target
//   (TargetPosWithoutLerp, local) moves by the pointer's delta x _stepSize (20 pixels = 1 unit),
//   clamped to [_xMin, _xMax] x [_yMin, _yMax].
// - Every physics step while smoothing: the model's world position moves toward the target's by
//   1 - 0.5^(step x ControlLerpSensitivity), and the camera looks at _cameraTarget.
// - Stop(): stops blowing and turning, drops the input and the smoothing, shrinks the model to 0
//   in 0.5 s (in-back) and then has the controller move the camera back to its start.
//
// Editor-set (public fields): see below; _cameraTransform and _inputHandler are set by the
// controller before Move.

#include <optional>

#include "core/input/DragInputHandler.h"
#include "core/input/PointerEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace game::compressorcleaner {

class ToolBehaviour;
class ToolRotator;

class ToolController final : public engine::Component {
public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kDemoBlastSeconds = 0.5f;
    static constexpr float kChildMoveSeconds = 0.3f;

    // Editor-set.
    engine::Ref<ToolRotator> _rotator;
    engine::Ref<ToolBehaviour> _behaviour;
    engine::Ref<engine::Transform> TargetPosWithoutLerp;
    engine::Ref<engine::Transform> CharacterModel;
    engine::Ref<engine::Transform> _cameraTarget;
    engine::Ref<engine::GameObject> _particleObject;
    engine::Ref<engine::Transform> _toolRotatorChild;
    engine::Vector3 _targetRotatorChildPosPressed;
    engine::Vector3 _targetRotatorChildPosReleased;
    float ControlLerpSensitivity = 5.0f;
    float _stepSize = 0.05f;
    float _xMin = -1.0f, _xMax = 1.0f, _yMin = -1.0f, _yMax = 1.0f;

    // Set before Move.
    engine::Ref<engine::Transform> _cameraTransform;
    engine::Ref<DragInputHandler> _inputHandler;

    void Init(engine::Ref<DragInputHandler> inputHandler, engine::Ref<engine::Transform> cameraTransform);
    void Move();
    void Stop();

    void ControlCharacter(const PointerEventPtr& eventData);
    void OnPressed(const PointerEventPtr& eventData);
    void OnReleased(const PointerEventPtr& eventData);

    bool IsPressed() const { return _isPressed; }
    // Whether the player steers it (after the demonstration blast, until Stop).
    bool IsControlled() const { return _smoothing; }
    const engine::Vector3& CharModelPos() const { return _charModelPos; }

protected:
    void FixedUpdate() override;

private:
    void Subscribe();
    void Unsubscribe();

    engine::Vector3 _charModelPos;
    bool _isPressed = false;
    bool _smoothing = false;
    std::optional<engine::TweenId> _rotatorChildMoveTweenId;
    engine::Subscription _dragSubscription;
    engine::Subscription _downSubscription;
    engine::Subscription _upSubscription;
};

}  // namespace game::compressorcleaner
