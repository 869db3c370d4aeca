/*
 * Carries its object along -x while Moving is set and fires the ride's stages as x passes fixed
 * marks. The marks set the brush's limit and recentre it, then slow the line, start the camera's
 * finish animation, dispose of the brush and stop.
 */
#include "minigames/tunnelwashing/ProcessLine.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "minigames/tunnelwashing/CameraFollow.h"
#include "minigames/tunnelwashing/TunnelWashingJoystickController.h"

namespace game::tunnelwashing {

void ProcessLine::SetCameraFollow(CameraFollow& follow) {
    _cameraFollow = engine::Ref<CameraFollow>(follow);
}

void ProcessLine::SetController(TunnelWashingJoystickController& controller) {
    _controller = engine::Ref<TunnelWashingJoystickController>(controller);
}

void ProcessLine::Update() {
    if (!Moving) return;
    transform().SetPosition(transform().Position() - engine::Vector3(1.0f, 0.0f, 0.0f) * engine::Time::DeltaTime() * Speed);
    const float x = transform().Position().x;
    TunnelWashingJoystickController* brush = _controller.Get();
    // The new limit is set before the drag, so OnDrag runs with it in place.
    const auto recentre = [brush](float minZ) {
        if (!brush) return;
        brush->MinZ = minZ;
        brush->OnDrag({0.0f, 0.0f, 1.0f});
    };
    // A long frame that jumps past -1.9 skips this stage and goes straight to the next.
    if (x > -1.9f && x <= -1.15f && !_firstStage) {
        recentre(1.0f);
        _firstStage = true;
    }
    if (x <= -1.9f && !_heightFixed) {
        _heightFixed = true;
        recentre(1.2f);
    }
    if (x <= -3.1f && brush) brush->MinZ = 1.0f;
    if (x <= -3.5f) Speed = 1.0f;
    // Movement goes on to -4.7, about 0.9 s at speed 1, so the flag keeps the finish from
    // repeating.
    if (x <= -3.8f && !_gameFinished) {
        if (CameraFollow* follow = _cameraFollow.Get())
            if (auto* anim = follow->gameObject().GetComponent<engine::Animator>()) {
                anim->SetEnabled(true);
                anim->SetTrigger("Finish");
            }
        if (brush) brush->Dispose();
        _gameFinished = true;
    }
    if (x <= -4.7f) Moving = false;
}

}  // namespace game::tunnelwashing
