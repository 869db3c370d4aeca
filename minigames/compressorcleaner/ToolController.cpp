/*
 * Runs the nozzle from its entrance to its exit as one chain of callbacks: Init hands over the
 * references, Move starts the entrance, and input and smoothing begin only when the demonstration
 * blast has ended. Drag events never touch the model; they write the target's local position, and
 * FixedUpdate brings the model after it. OnPressed and OnReleased serve the pointer events, the
 * demonstration and, for the release, Stop, so they ignore their event argument and accept null.
 * _smoothing gates the physics step from the end of the demonstration until Stop.
 */
#include "minigames/compressorcleaner/ToolController.h"

#include <cfloat>
#include <cmath>

#include "core/haptics/VibrationManager.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/compressorcleaner/CompressorCleanerController.h"
#include "minigames/compressorcleaner/ToolBehaviour.h"
#include "minigames/compressorcleaner/ToolRotator.h"

namespace game::compressorcleaner {

using engine::Vector3;

void ToolController::Init(engine::Ref<DragInputHandler> inputHandler, engine::Ref<engine::Transform> cameraTransform) {
    _inputHandler = std::move(inputHandler);
    _cameraTransform = std::move(cameraTransform);
}

// Without a model nothing is scheduled, so the input is not subscribed and smoothing does not
// start.
void ToolController::Move() {
    engine::Transform* model = CharacterModel.Get();
    if (!model) return;
    // The scale is zeroed before the object is activated, so the model cannot show at its old size
    // before the tween takes over.
    model->SetLocalScale(Vector3::zero);
    model->gameObject().SetActive(true);
    engine::Tween::Scale(*model, Vector3::one, kGrowSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([this] {
            if (auto* rotator = _rotator.Get()) rotator->Activate();
            OnPressed(nullptr);
            engine::Tween::DelayedCall(gameObject(), kDemoBlastSeconds, [this] {
                OnReleased(nullptr);
                // Subscribing comes after the scripted release, so a player's touch cannot mix
                // with the demonstration blast.
                Subscribe();
                _smoothing = true;
            });
        });
}

void ToolController::Subscribe() {
    DragInputHandler* input = _inputHandler.Get();
    if (!input) return;
    // The callbacks capture this; the subscriptions are held in members so that Unsubscribe can
    // end them.
    _dragSubscription = input->DragInput.Subscribe([this](const PointerEventPtr& e) { ControlCharacter(e); });
    _downSubscription = input->PointerDownInput.Subscribe([this](const PointerEventPtr& e) { OnPressed(e); });
    _upSubscription = input->PointerUpInput.Subscribe([this](const PointerEventPtr& e) { OnReleased(e); });
}

void ToolController::Unsubscribe() {
    _dragSubscription.Reset();
    _downSubscription.Reset();
    _upSubscription.Reset();
}

void ToolController::OnPressed(const PointerEventPtr&) {
    _isPressed = true;
    if (auto* blast = _particleObject.Get()) blast->SetActive(true);
    // The haptic is not timed to the length of a press: OnReleased is what ends it.
    VibrationManager::ContinuousHaptic(0.3f, 0.18f, FLT_MAX, engine::Ref<engine::Component>(*this), true);
    // Press and release share one tween id. Killing the old tween first keeps two moves from
    // pulling the child to different poses when a press and a release follow closely.
    if (_rotatorChildMoveTweenId) engine::Tween::Kill(*_rotatorChildMoveTweenId);
    if (auto* child = _toolRotatorChild.Get())
        _rotatorChildMoveTweenId = engine::Tween::MoveLocal(*child, _targetRotatorChildPosPressed, kChildMoveSeconds).Id();
    if (auto* stream = _behaviour.Get()) stream->Activate();
}

void ToolController::OnReleased(const PointerEventPtr&) {
    _isPressed = false;
    if (auto* blast = _particleObject.Get()) blast->SetActive(false);
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    // The id stays empty until a press has started a move, so a release before that leaves the
    // child where it is.
    if (_rotatorChildMoveTweenId) {
        engine::Tween::Kill(*_rotatorChildMoveTweenId);
        if (auto* child = _toolRotatorChild.Get())
            _rotatorChildMoveTweenId =
                engine::Tween::MoveLocal(*child, _targetRotatorChildPosReleased, kChildMoveSeconds).Id();
    }
    if (auto* stream = _behaviour.Get()) stream->DeActivate();
}

void ToolController::ControlCharacter(const PointerEventPtr& eventData) {
    if (!_isPressed) OnPressed(eventData);
    // A null event can still start the blast above, but it carries no movement.
    if (!eventData) return;
    // The stored position itself is clamped, so overshoot is not saved up: with the default
    // settings, a delta of 10 from 0.8 gives 1.3, kept as 1.0, and a delta of -2 then moves
    // straight back to 0.9.
    _charModelPos.x = engine::Mathf::Clamp(_charModelPos.x + eventData->delta.x * _stepSize, _xMin, _xMax);
    _charModelPos.y = engine::Mathf::Clamp(_charModelPos.y + eventData->delta.y * _stepSize, _yMin, _yMax);
    if (auto* target = TargetPosWithoutLerp.Get()) target->SetLocalPosition(_charModelPos);
}

void ToolController::FixedUpdate() {
    if (!_smoothing) return;
    engine::Transform* model = CharacterModel.Get();
    engine::Transform* target = TargetPosWithoutLerp.Get();
    if (model && target) {
        // The exponential form makes the easing independent of the step length. With a sensitivity
        // of 5 and a step of 0.02 s, t is 1 - 0.5^0.1, about 0.067, and ten such steps halve the
        // gap, just as one step of 0.2 s would.
        const float t = 1.0f - std::pow(0.5f, engine::Time::DeltaTime() * ControlLerpSensitivity);
        // World positions are compared, so the model and the target need not share a parent.
        model->SetPosition(Vector3::Lerp(model->Position(), target->Position(), t));
    }
    if (engine::Transform* camera = _cameraTransform.Get())
        if (engine::Transform* look = _cameraTarget.Get()) camera->LookAt(*look);
}

// The input is dropped before the shrink starts, so no late drag can restart the blast on a
// vanishing nozzle. Without a model the method ends early and the camera is not sent back from
// here.
void ToolController::Stop() {
    OnReleased(nullptr);
    if (auto* rotator = _rotator.Get()) rotator->DeActivate();
    Unsubscribe();
    _smoothing = false;
    engine::Transform* model = CharacterModel.Get();
    if (!model) return;
    // The callback captures nothing and looks the controller up when the tween ends, so it does
    // not rely on this component still existing.
    engine::Tween::Scale(*model, Vector3::zero, kGrowSeconds).SetEase(engine::Ease::InBack).SetOnComplete([] {
        if (auto* controller = CompressorCleanerController::Instance.Get()) controller->MoveCameraToStart();
    });
}

}  // namespace game::compressorcleaner
