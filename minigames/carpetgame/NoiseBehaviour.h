#pragma once
// Plays a short burst of cellular noise over the carpet mesh (engine NoiseWarper).
//
// Play(): a shake still running is paused and cancelled without its completion; the magnitude,
// frequency and offset-speed scalars start at 0 and a linear value tween from 0 to 1 over
// _shakeDuration sets each to its curve(t) x its maximum; when it completes all three return to 0.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/deform/NoiseWarper.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenWrapper.h"

namespace game::carpetgame {

class NoiseBehaviour final : public engine::Component {
public:
    engine::Ref<engine::NoiseWarper> _noise;
    float _shakeDuration = 1.0f;
    float _maxMagnitudeValue = 0.1f;
    engine::AnimationCurve _MagnitudeCurve;
    float _maxFreqValue = 1.0f;
    engine::AnimationCurve _freqCurve;
    float _maxOffsetValue = 1.0f;
    engine::AnimationCurve _offsetCurve;

    void Play();

private:
    engine::TweenWrapper _playWaveTween;
};

}  // namespace game::carpetgame
