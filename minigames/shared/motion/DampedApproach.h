#pragma once
// The damped approach every d-pad tool moves by: each frame the moved position goes toward its
// target by one critically damped smoothing step (engine SmoothDamp) with the frame's delta time,
// a velocity kept between frames, no speed limit and no overshoot. The smoothing time is roughly
// the time the position needs to reach a still target.
//
//   DampedApproach approach{0.075f};
//   transform.SetPosition(approach.Step(transform.Position(), target, Time::DeltaTime()));

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace game {

struct DampedApproach {
    explicit DampedApproach(float smoothTimeSeconds) : smoothTime(smoothTimeSeconds) {}

    float smoothTime;
    engine::Vector3 velocity;

    engine::Vector3 Step(const engine::Vector3& current, const engine::Vector3& target, float deltaTime) {
        return engine::Vector3::SmoothDamp(current, target, velocity, smoothTime, engine::Mathf::Infinity,
                                           deltaTime);
    }
};

}  // namespace game
