/*
 * Moves the camera after its target and passes two animation events on to the conveyor and the
 * car. Start turns FollowMethod into a rule, LateUpdate applies it through Follow, and the event
 * handler sets ProcessLine's Moving flag, which lets the car's ride begin.
 */
#include "minigames/tunnelwashing/CameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "minigames/tunnelwashing/ProcessLine.h"

namespace game::tunnelwashing {

void CameraFollow::SetProcessLine(ProcessLine& line) {
    _processLine = engine::Ref<ProcessLine>(line);
}

void CameraFollow::Start() {
    if (!TargetToFollow) engine::log::Error("TargetToFollow is null (CameraFollow on '{}')", gameObject().Name());
    // Read once here, so changing FollowMethod later has no effect.
    _rule = FollowMethod == 2 ? FollowType::Slerp : FollowMethod == 1 ? FollowType::Lerp : FollowType::Rigid;
}

engine::Vector3 CameraFollow::Follow(FollowType rule, const engine::Vector3& current, const engine::Vector3& goal,
                                     float dt, float speed) {
    // At speed 5 a frame of 0.02 s covers 0.1 of the way; one of 0.5 s would give 2.5 and is held
    // at 1, so the camera never overshoots.
    const float t = engine::Mathf::Clamp01(dt * speed);
    switch (rule) {
        case FollowType::Slerp: return engine::Vector3::Slerp(current, goal, t);
        case FollowType::Lerp: return engine::Vector3::Lerp(current, goal, t);
        case FollowType::Rigid: break;
    }
    return goal;
}

void CameraFollow::LateUpdate() {
    const engine::Transform* target = TargetToFollow.Get();
    if (!target) return;
    transform().SetPosition(
        Follow(_rule, transform().Position(), target->Position() + FollowOffset, engine::Time::DeltaTime(), FollowSpeed));
}

void CameraFollow::StartProcessLine() {
    if (ProcessLine* line = _processLine.Get()) line->Moving = true;
}

void CameraFollow::BumpTheCar() {
    if (engine::Animator* anim = _carAnimator.Get()) anim->SetTrigger("Bump");
}

void CameraFollow::OnAnimationEvent(std::string_view function, std::string_view) {
    // Other event names are ignored.
    if (function == "StartProcessLine") StartProcessLine();
    else if (function == "BumpTheCar") BumpTheCar();
}

}  // namespace game::tunnelwashing
