#pragma once
// The carpet beater.
//
// - InitSopa(): taps are accepted; the beater's world pose is remembered; its strike event (the
//   animation relay's parameterless event) is bound to HitMoment; the shake is the running
//   level's.
// - Hit(dust, last): the return is cancelled (without completion), taps stop, and the beater flies
//   to the spot's pose (world position and angles, the short way) over HitDuration; there it swings
//   ("Hit").
// - HitMoment() (the strike, only while a hit is in flight): a success haptic, the shake from the
//   spot's row, the spot's puff, and the return.
// - ReturnIdle(): taps are accepted again at once (a new tap cancels the return and flies from
//   where the beater is); after 0.25 s the beater flies home over HitDuration; when that turn ends
//   after the last hit, the level finishes and the beater leaves ("Leave").

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenWrapper.h"

namespace game::carpetgame {

class CarpetGame_DustBehaviour;
class CarpetGame_ShakeBehaviour;

class CarpetGame_SopaBehaviour final : public engine::Component {
public:
    static constexpr float kReturnDelaySeconds = 0.25f;

    engine::Ref<engine::Animator> _anim;
    engine::Ref<AnimEventTriggerDetector> _animEvent;
    float HitDuration = 0.25f;

    bool HitEnable = false;
    bool GameFinished = false;

    void InitSopa();
    void Hit(CarpetGame_DustBehaviour& dust, bool gameFinished);
    void HitMoment();
    void ReturnIdle();
    void Leave();

    bool HitInFlight() const { return _hitInFlight; }

private:
    engine::Vector3 _initialPosition;
    engine::Vector3 _initialRotation;
    engine::TweenWrapper _returnPosTween;
    engine::TweenWrapper _returnRotTween;
    engine::TweenWrapper _hitTween;
    engine::Ref<CarpetGame_DustBehaviour> _currentDust;
    engine::Ref<CarpetGame_ShakeBehaviour> _shake;
    bool _hitInFlight = false;
};

}  // namespace game::carpetgame
