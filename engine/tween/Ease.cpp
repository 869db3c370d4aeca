/*
 * Maps a time fraction to eased progress. EvaluateEase clamps t, answers Shake, Punch and the two
 * exact end points itself, and passes the rest to Inner, whose formulas therefore only see t
 * strictly between 0 and 1. Inner builds most Out eases by mirroring the In ease, 1 - In(1 - t),
 * and the InOut eases from two half-size copies that meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas of the same steepness, each shifted to its own centre and raised so that
// neighbours meet at 1. Since n = d * d, the first reaches 1 at t = 1 / d. For t = 0.5 the second
// applies: t becomes -0.04545, and the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Pow2(float x) {
    return std::exp2(x);
}

// The eases with ease(0) = 0 and ease(1) = 1, for 0 < t < 1.
float Inner(Ease ease, float t) {
    // Time left to the end; the mirrored formulas use it in place of t.
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            // The factor 2 makes both halves give 0.5 at t = 0.5. Higher powers need a larger one:
            // 4 for cubic, 8 for quart, 16 for quint.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - u * u * u * u;
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - u * u * u * u * u;
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - 16.0f * u * u * u * u * u;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InExpo:
            // Tends to 2^-10 (about 0.001), not 0, as t nears 0, so the exact start comes from
            // EvaluateEase.
            return Pow2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - Pow2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * Pow2(20.0f * t - 10.0f) : 1.0f - 0.5f * Pow2(10.0f - 20.0f * t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (1.0f + std::sqrt(1.0f - 4.0f * u * u));
        case Ease::InBack:
            // Negative while t is below kBack / (kBack + 1), about 0.63: at t = 0.5 it gives about
            // -0.088, a pull away from the target.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack:
            return 1.0f - u * u * ((kBack + 1.0f) * u - kBack);
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float x = 2.0f * t;
                return 0.5f * x * x * ((kBackInOut + 1.0f) * x - kBackInOut);
            }
            const float x = 2.0f * u;
            return 1.0f - 0.5f * x * x * ((kBackInOut + 1.0f) * x - kBackInOut);
        }
        case Ease::InElastic:
            return -Pow2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return Pow2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic: {
            // The offset 11.125 puts the sine at -1 for t = 0.5, where both branches then give
            // 0.5.
            const float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
            return t < 0.5f ? -0.5f * Pow2(20.0f * t - 10.0f) * s : 0.5f * Pow2(10.0f - 20.0f * t) * s + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half rescales t to a full bounce, the first one reversed. At t = 0.75 the
            // result is 0.5 * (1 + OutBounce(0.5)) = 0.8828125.
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
        // EvaluateEase returns for these two before it calls Inner. Leaving the switch, as a value
        // outside the enumeration also does, ends in the linear result below.
        case Ease::Punch:
        case Ease::Shake:
            break;
    }
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) t = 0.0f;  // also NaN
    if (t > 1.0f) t = 1.0f;
    // Shake and Punch must come before the end checks, because they have to give 0 at t = 1, where
    // the others give 1.
    if (ease == Ease::Shake) {
        return std::sin(2.0f * kPi * static_cast<float>(kShakeOscillations) * t) * (1.0f - t);
    }
    if (ease == Ease::Punch) {
        const float fade = (1.0f - t) * (1.0f - t);
        // At t = 0.3 the sine is -1 and the fade 0.49, so the first swing back reaches -0.49.
        return std::sin(kPi * static_cast<float>(kPunchHalfSwings) * t) * fade;
    }
    // Several formulas only come close to their ends; these returns let a tween land exactly on
    // its target.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return Inner(ease, t);
}

}  // namespace engine
