/*
 * Drives three scalars of one noise warper from a single 0-to-1 tween, so the curves share one
 * clock. Play stops the previous run first, since two live tweens would write the same scalars,
 * then keeps the new tween in the member for the next call to stop.
 */
#include "minigames/carpetgame/NoiseBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game::carpetgame {

namespace {

void Rest(engine::NoiseWarper& noise) {
    noise.SetMagnitudeScalar(0.0f);
    noise.SetFrequencyScalar(0.0f);
    noise.SetOffsetSpeedScalar(0.0f);
}

}  // namespace

void NoiseBehaviour::Play() {
    _playWaveTween.Pause();
    _playWaveTween.Cancel(false);
    engine::NoiseWarper* noise = _noise.Get();
    if (!noise) return;
    Rest(*noise);
    // The callbacks keep the reference, not the raw pointer, and resolve it on each call, so a
    // warper that is gone is skipped.
    engine::Ref<engine::NoiseWarper> target = _noise;
    const engine::TweenHandle tween =
        engine::Tween::Value(gameObject(), 0.0f, 1.0f, _shakeDuration,
                             [this, target](float t) {
                                 if (engine::NoiseWarper* n = target.Get()) {
                                     // With the default maximum of 0.1, a curve value of 0.5 gives
                                     // a magnitude of 0.05.
                                     n->SetMagnitudeScalar(_MagnitudeCurve.Evaluate(t) * _maxMagnitudeValue);
                                     n->SetFrequencyScalar(_freqCurve.Evaluate(t) * _maxFreqValue);
                                     n->SetOffsetSpeedScalar(_offsetCurve.Evaluate(t) * _maxOffsetValue);
                                 }
                             })
            .SetEase(engine::Ease::Linear)
            .SetOnComplete([target] {
                if (engine::NoiseWarper* n = target.Get()) Rest(*n);
            });
    _playWaveTween = engine::TweenWrapper(tween, gameObject());
}

}  // namespace game::carpetgame
