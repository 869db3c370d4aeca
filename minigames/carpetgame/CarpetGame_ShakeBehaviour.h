#pragma once
// The carpet's shake on each beater strike: the wave from the struck row, the noise burst, then
// the tilt of the carpet's rotation parent.
//
// Rotate(): a = the shortest signed angle from -20 to (the parent's local x angle - 360) degrees,
// _time = a / 50 (0.4 s from rest); both running tilt tweens are cancelled; the parent tilts to
// (-10, 0, 0) over _time and, _time later, back to (0, 0, 0) over 4 s on _rotationCurve, ending
// exactly at rest. Angles are tweened the short way round. A parent already at or past -20 (the
// curve may overshoot) gives no time to tilt: it is set to (-10, 0, 0) at once and settles back
// from there, with no tween of zero or negative length.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenWrapper.h"
#include "minigames/carpetgame/DustRow.h"

namespace game::carpetgame {

class NoiseBehaviour;
class WaveBehaviour;

class CarpetGame_ShakeBehaviour final : public engine::Component {
public:
    static constexpr float kTiltAngle = -10.0f;
    static constexpr float kSettleSeconds = 4.0f;

    engine::Ref<engine::Transform> _rotationParent;
    engine::AnimationCurve _rotationCurve;
    engine::Ref<NoiseBehaviour> _noise;
    engine::Ref<WaveBehaviour> _wave;

    void Play(DustRow pos);
    void Rotate();

    float Time() const { return _time; }
    float DeltaAngle() const { return _deltaAngle; }

private:
    engine::TweenWrapper _rotationTween;
    engine::TweenWrapper _remainRotation;
    float _time = 0.0f;
    float _deltaAngle = 0.0f;
};

}  // namespace game::carpetgame
