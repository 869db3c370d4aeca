#pragma once
// The camera that follows the car through the tunnel. After every frame's updates (LateUpdate) its
// world position becomes the follow rule's result, with goal = the target's position + FollowOffset:
//   Rigid   the goal;
//   Lerp    a linear step from the camera toward the goal by frame time x FollowSpeed (at most 1);
//   Slerp   a spherical step of the two position vectors by the same amount.
// FollowMethod 2 is Slerp, 1 Lerp (the default), any other value Rigid.
//
// Without a target it logs "TargetToFollow is null" once when it starts and skips following (a
// camera with nothing to follow stays where it is).
//
// Animation events of its own animator: "StartProcessLine" sets the conveyor moving, "BumpTheCar"
// sets "Bump" on the car's animator.
//
// Editor-set: TargetToFollow, FollowOffset, FollowSpeed, FollowMethod, SetProcessLine,
// SetCarAnimator.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game::tunnelwashing {

class ProcessLine;

enum class FollowType { Rigid = 0, Lerp = 1, Slerp = 2 };

class CameraFollow final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Ref<engine::Transform> TargetToFollow;
    engine::Vector3 FollowOffset{0.0f, 0.0f, -10.0f};
    float FollowSpeed = 5.0f;
    int FollowMethod = static_cast<int>(FollowType::Lerp);

    void SetProcessLine(ProcessLine& line);
    void SetCarAnimator(engine::Animator& anim) { _carAnimator = engine::Ref<engine::Animator>(anim); }

    void StartProcessLine();
    void BumpTheCar();

    // The position the rule gives from `current` toward `goal` for a frame of `dt`.
    static engine::Vector3 Follow(FollowType rule, const engine::Vector3& current, const engine::Vector3& goal,
                                  float dt, float speed);

    void OnAnimationEvent(std::string_view function, std::string_view text) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<ProcessLine> _processLine;
    engine::Ref<engine::Animator> _carAnimator;
    FollowType _rule = FollowType::Lerp;
};

}  // namespace game::tunnelwashing
