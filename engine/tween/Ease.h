#pragma once
// Easing functions: how a tween's time fraction t (0..1) maps to its progress between `from`
// and `to` (value = from + (to - from) * ease(t)).
//
// - The Penner set: Linear and In / Out / InOut of Quad, Cubic, Quart, Quint, Sine, Expo, Circ,
//   Back, Elastic and Bounce, with the usual constants (Back overshoot 1.70158, InOut Back
//   1.70158 * 1.525; Elastic period 1/3, InOut Elastic 1/4.5). Every one of them gives exactly
//   0 at t = 0 and exactly 1 at t = 1; Back and Elastic leave [0, 1] in between.
// - Punch and Shake return to the start: they are 0 at both ends, so a tween with one of them
//   ends where it began and `to` only sets the amplitude and the direction of the swing.
//     Shake(t) = sin(2 * pi * kShakeOscillations * t) * (1 - t)
//               kShakeOscillations (3) full swings either side of the start, fading linearly.
//     Punch(t) = sin(pi * kPunchHalfSwings * t) * (1 - t)^2
//               a first swing toward `to` (peak about 0.8 at t = 0.1), then kPunchHalfSwings - 1
//               (4) smaller half swings, fading quadratically.
// - t outside [0, 1] is clamped; NaN counts as 0.
// - The default ease of every tween is kDefaultEase (OutQuad). A keyframed curve can replace the
//   ease on a tween (TweenHandle::SetEase(AnimationCurve)); it is evaluated at t as it is.

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Punch,
    Shake,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kShakeOscillations = 3;
inline constexpr int kPunchHalfSwings = 5;

// ease(t) for t in [0, 1] (clamped). An Ease value outside the enumeration evaluates as Linear.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
