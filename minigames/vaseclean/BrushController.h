#pragma once
// The vase brush: a spline follower carries it along a fixed path over the vase, and the d-pad
// (InputController) moves it back and forth along that path.
//
// - Init(): subscribes to the d-pad's OnSelected, OnDrag and OnRelease (once; a second Init does
//   nothing), bound to this component, so they end with it.
// - Press: a continuous haptic (0.3, 1, 99 s, this brush, threaded).
// - Drag with ratio r: the running move is cancelled and the follower's fraction tweens from where
//   it is to that + r.y / -15 over 0.1 s (pushing up moves toward the start of the path). The
//   follower clamps the fraction to [0, 1], so the brush stops at the path's ends.
// - Release: every haptic stops.
//
// The step is per drag event, so a finger that moves more often moves the brush faster.
//
// Editor-set: SetInputController, SetSplineFollower.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/TweenWrapper.h"

namespace game::vaseclean {

class InputController;

class BrushController final : public engine::Component {
public:
    static constexpr float kPathPerRatio = -1.0f / 15.0f;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kHapticIntensity = 0.3f;
    static constexpr float kHapticSharpness = 1.0f;
    static constexpr float kHapticSeconds = 99.0f;

    void SetInputController(InputController& input);
    void SetSplineFollower(engine::SplineFollower& follower);

    void Init();
    // Entry points kept for the scene; nothing calls them and they do nothing.
    void Control_Activate() {}
    void Control_DeActivate() {}

    const engine::Ref<engine::SplineFollower>& Follower() const { return _splineFollower; }
    bool IsSubscribed() const { return _subscribed; }

private:
    void OnSelected();
    void OnDrag(const engine::Vector3& ratio);
    void OnRelease();

    engine::Ref<InputController> _inputController;
    engine::Ref<engine::SplineFollower> _splineFollower;
    engine::TweenWrapper _moveTween;
    bool _subscribed = false;
};

}  // namespace game::vaseclean
