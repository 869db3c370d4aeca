/*
 * Steer and SteerHome only set a target position and a ratio; StepMovement then moves the holder
 * and leans the camera toward them. RecordHome has to run first, since it stores the position that
 * SteerHome returns to and the container's starting angles.
 */
#include "minigames/shared/stages/SteeredToolHolder.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "minigames/shared/motion/AxisMapping.h"

namespace game {

void SteeredToolHolder::RecordHome() {
    _homePosition = _targetMovementPosition = _finalPosition = transform().LocalPosition();
    if (engine::Transform* container = _camContainer.Get())
        _targetEulerOfCam = _initialEulerOfCam = container->LocalEulerAngles();
    _ratioX = _ratioY = 0.0f;
    _isGameFinished = false;
    _isWorking = false;
}

void SteeredToolHolder::Steer(const engine::Vector3& ratio, const ClampDatas& box) {
    _targetMovementPosition = {BoxMap(box._minClampX, box._maxClampX, ratio.x),
                               BoxMap(box._minClampY, box._maxClampY, ratio.y), transform().LocalPosition().z};
    _ratioX = ratio.x;
    _ratioY = ratio.y;
}

void SteeredToolHolder::SteerHome() {
    _ratioX = _ratioY = 0.0f;
    _targetMovementPosition = _homePosition;
}

void SteeredToolHolder::StepMovement(float deltaTime) {
    // The new position is computed first but written last, so BeforePlace can read or change
    // _finalPosition while the transform still holds the old one.
    _finalPosition = _approach.Step(transform().LocalPosition(), _targetMovementPosition, deltaTime);
    MoveCamera();
    BeforePlace();
    transform().SetLocalPosition(_finalPosition);
}

void SteeredToolHolder::MoveCamera() {
    engine::Transform* container = _camContainer.Get();
    if (!container) return;
    // The middle of the range plus or minus half its width: with borders 4 and 10 the middle is 7
    // and the half width 3, so ratioY 1 gives a pitch of 10 and -1 gives 4. The absolute value
    // keeps the lean's direction the same whichever border is larger.
    const float midY = (LeftBorderCamY + RightBorderCamY) * 0.5f;
    const float midX = (LeftBorderCamX + RightBorderCamX) * 0.5f;
    _targetEulerOfCam.x = midY + std::fabs(LeftBorderCamY - midY) * _ratioY;
    _targetEulerOfCam.y = midX - _ratioX * std::fabs(LeftBorderCamX - midX);
    const engine::Quaternion lean = engine::Quaternion::Euler(_targetEulerOfCam);
    // Covers a share of the remaining angle per frame, 20% at a frame time of 0.02 s, so the lean
    // slows as it nears its target.
    container->SetLocalRotation(
        engine::Quaternion::Lerp(container->LocalRotation(), lean, engine::Time::DeltaTime() * 10.0f));
}

}  // namespace game
