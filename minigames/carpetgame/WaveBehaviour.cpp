/*
 * Turns a struck dust row into a start offset and runs one tween that shapes the wave's length and
 * speed. The offset is set once and holds for the whole run, while the other two change on each
 * update.
 */
#include "minigames/carpetgame/WaveBehaviour.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game::carpetgame {

namespace {

float OffsetOf(DustRow pos) {
    switch (pos) {
        case DustRow::Top:
            return 0.0f;
        case DustRow::Mid:
            return 1.5f;
        case DustRow::Bottom:
            return 3.0f;
    }
    // Reached only by a value cast from outside the enum's three rows.
    throw std::out_of_range("pos");
}

}  // namespace

void WaveBehaviour::Play(DustRow pos) {
    _playWaveTween.Pause();
    _playWaveTween.Cancel(false);
    // Stored before the null check, so CurrentOffset reports the row even without a warper; a
    // throwing row leaves the earlier value.
    _currentOffset = OffsetOf(pos);
    engine::WaveWarper* wave = _wave.Get();
    if (!wave) return;
    wave->SetWaveLength(0.0f);
    wave->SetSpeed(0.0f);
    wave->SetStartOffset(_currentOffset);
    engine::Ref<engine::WaveWarper> target = _wave;
    const engine::TweenHandle tween =
        engine::Tween::Value(gameObject(), 0.0f, 1.0f, _shakeDuration,
                             [this, target](float t) {
                                 if (engine::WaveWarper* w = target.Get()) {
                                     w->SetWaveLength(_lengthCurve.Evaluate(t) * _maxLengthValue);
                                     w->SetSpeed(_speedCurve.Evaluate(t) * _maxSpeedValue);
                                 }
                             })
            .SetEase(engine::Ease::Linear)
            .SetOnComplete([target] {
                if (engine::WaveWarper* w = target.Get()) {
                    w->SetWaveLength(0.0f);
                    w->SetSpeed(0.0f);
                    // Only the warper's offset resets here; _currentOffset keeps the last row.
                    w->SetStartOffset(0.0f);
                }
            });
    _playWaveTween = engine::TweenWrapper(tween, gameObject());
}

}  // namespace game::carpetgame
