/*
 * Turns d-pad events into two local targets, one for the body and one for the head, which Update
 * then approaches frame by frame. InitializeStick plays the entrance and ends in Steer, which
 * subscribes to the d-pad and opens the steering. ExitAnimation or FinishMovement closes it again.
 * _isGameFinished decides who moves the head: tweens while it is true, Update while it is false.
 */
#include "minigames/phonecleaning/CP_StickController.h"

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "minigames/phonecleaning/CP_InputManager.h"
#include "minigames/phonecleaning/CP_MinigameManager.h"
#include "minigames/shared/motion/AxisMapping.h"

namespace game::phonecleaning {

void CP_StickController::InitializeStick() {
    CP_MinigameManager* manager = CP_MinigameManager::Instance.Get();
    _input = manager ? manager->InputManager() : engine::Ref<CP_InputManager>();
    if (!_input) engine::log::Error("CP_StickController: no d-pad; the stick cannot be steered");
    engine::Transform* head = _rotateContainer.Get();
    if (!head || !_container) {
        engine::log::Error("CP_StickController: the stick has no head or body; it stays out");
        return;
    }
    head->SetLocalPosition(InitPos);
    // Set before the slide starts, so that Update does not pull the head toward its target while
    // the tween is moving it.
    _isGameFinished = true;
    // The callback keeps a Ref and asks it again when it fires, because the stick may be gone by
    // the time the delay and slide are over.
    engine::Tween::MoveLocal(*head, ReleasePos, kSlideSeconds).SetDelay(kEnterDelay).SetOnComplete(
        [self = engine::Ref<CP_StickController>(*this)] {
            if (CP_StickController* stick = self.Get()) stick->Steer();
        });
}

// The head has slid in: the stick listens to the d-pad and steers from where its body stands.
void CP_StickController::Steer() {
    if (CP_InputManager* input = _input.Get()) {
        input->OnDragging.Subscribe(*this, [this](const engine::Vector3& r) { Drag(r); });
        input->OnRelease.Subscribe(*this, [this] { Release(); });
        input->OnSelected.Subscribe(*this, [this](const engine::Vector3& r) { Select(r); });
    }
    // Both targets start where the parts already stand, the head at the end of its slide, so the
    // first Update causes no jump.
    _targetContainerPos = ReleasePos;
    _initialPosition = _container->LocalPosition();
    _targetMovementPosition = _initialPosition;
    _isGameFinished = false;
    _rotating = false;
}

void CP_StickController::Drag(const engine::Vector3& dpadRatio) {
    if (_isGameFinished) return;
    // z takes the negated y because the stick's root is turned over and its local -z is screen up:
    // a mapped y of 1.65 becomes z = -1.65.
    _targetMovementPosition = engine::Vector3(BoxMap(_minClampX, _maxClampX, dpadRatio.x), _initialPosition.y,
                                              -BoxMap(_minClampY, _maxClampY, dpadRatio.y));
    _targetContainerPos = SelectPos;
    if (_rotating) return;
    // A resumed spin leaves _rotating false, so later drags come through here and call Resume
    // again; only a newly made spin sets the flag.
    if (_rotateContainerTween.HasActiveTween()) {
        _rotateContainerTween.Resume();
        return;
    }
    engine::Transform* head = _rotateContainer.Get();
    if (!head) return;
    _rotating = true;
    // One loop is 60 degrees in 0.5 s, so six loops make a full turn in 3 s.
    _rotateContainerTween = engine::TweenWrapper(
        engine::Tween::RotateAround(*head, engine::Vector3::up, kSpinDegrees, kSpinSeconds)
            .SetEase(RotateCurve)
            .SetLoops(-1),
        head->gameObject());
}

void CP_StickController::Release() {
    VibrationManager::Vibrate(HapticFeedbackTypes::SoftImpact);
    _targetMovementPosition = _initialPosition;
    _targetContainerPos = ReleasePos;
    _rotateContainerTween.Pause();
    _rotating = false;
}

void CP_StickController::Update() {
    if (_isGameFinished) return;
    const float dt = engine::Time::DeltaTime();
    // The head is a child of the body, so its own target covers only lowering and lifting; the
    // movement across the phone comes from the body.
    if (engine::Transform* body = _container.Get())
        body->SetLocalPosition(_body.Step(body->LocalPosition(), _targetMovementPosition, dt));
    if (engine::Transform* head = _rotateContainer.Get())
        head->SetLocalPosition(_head.Step(head->LocalPosition(), _targetContainerPos, dt));
}

void CP_StickController::ExitAnimation() {
    _isGameFinished = true;
    engine::Transform* head = _rotateContainer.Get();
    if (!head) return;
    engine::Tween::MoveLocal(*head, InitPos, kSlideSeconds).SetOnComplete([self = engine::Ref<CP_StickController>(*this)] {
        if (CP_StickController* stick = self.Get()) stick->gameObject().SetActive(false);
    });
}

void CP_StickController::FinishMovement() {
    _isGameFinished = true;
    _rotateContainerTween.Pause();
    // Score and haptic come before the transform check, so they are given even when there is no
    // head or exit to animate.
    if (CP_MinigameManager* manager = CP_MinigameManager::Instance.Get())
        manager->GainScore(kFinishScore, FeedbackType::SmallFeedback);
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    engine::Transform* head = _rotateContainer.Get();
    const engine::Transform* exit = _exitTransform.Get();
    if (!head || !exit) return;
    engine::Tween::Move(*head, exit->Position(), kExitSeconds);
    engine::Tween::Rotate(*head, exit->EulerAngles(), kExitSeconds);
    // The 0.6 s delay outlasts the 0.5 s flight, so the last turn starts 0.1 s after the other
    // rotation has ended and the two do not fight over the head.
    engine::Tween::DelayedCall(head->gameObject(), kLastTurnDelay, [h = engine::Ref<engine::Transform>(*head), curve = RotateCurve] {
        if (engine::Transform* live = h.Get())
            engine::Tween::RotateAround(*live, engine::Vector3::up, kSpinDegrees, kSpinSeconds).SetEase(curve);
    });
}

}  // namespace game::phonecleaning
