#pragma once
// Plays a travelling wave through the carpet mesh (engine WaveWarper) from the struck row.
//
// Play(row): a shake still running is paused and cancelled without its completion; the wave's
// start offset is the row's (Top 0, Mid 1.5, Bottom 3; any other row throws
// std::out_of_range naming "pos", after that cancel); the length and speed start at 0 and a
// linear value tween from 0 to 1 over _shakeDuration sets length = _lengthCurve(t) x
// _maxLengthValue and speed = _speedCurve(t) x _maxSpeedValue; when it completes, length, speed
// and offset return to 0. The offset curve is not used by the shake.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/deform/WaveWarper.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenWrapper.h"
#include "minigames/carpetgame/DustRow.h"

namespace game::carpetgame {

class WaveBehaviour final : public engine::Component {
public:
    engine::Ref<engine::WaveWarper> _wave;
    float _shakeDuration = 1.0f;
    float _maxLengthValue = 1.0f;
    engine::AnimationCurve _lengthCurve;
    float _maxSpeedValue = 1.0f;
    engine::AnimationCurve _speedCurve;
    float _maxOffsetValue = 0.0f;
    engine::AnimationCurve _offsetCurve;

    void Play(DustRow pos);

    float CurrentOffset() const { return _currentOffset; }

private:
    engine::TweenWrapper _playWaveTween;
    float _currentOffset = 0.0f;
};

}  // namespace game::carpetgame
