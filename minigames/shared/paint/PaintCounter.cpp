/*
 * Compares a change counter's count with a fixed threshold at each Tick.
 */
#include "minigames/shared/paint/PaintCounter.h"

namespace game {

PaintCounter::PaintCounter(float paint, const engine::Ref<engine::ChangeCounter>& counter, Trend trend)
    : _remainingPaint(paint), _counter(counter), _trend(trend) {}

float PaintCounter::Count() const {
    const engine::ChangeCounter* counter = _counter.Get();
    return counter ? static_cast<float>(counter->Count()) : 0.0f;
}

bool PaintCounter::StillPainting(float count) const {
    // Both comparisons are strict, so a count equal to the threshold ends either trend.
    return _trend == Trend::Ascending ? _remainingPaint > count : _remainingPaint < count;
}

void PaintCounter::Tick() {
    const float count = Count();
    // This also keeps a destroyed counter from ending a falling watch.
    if (count == 0.0f) return;
    if (StillPainting(count)) return;
    OnPaintEnd.Raise();
}

}  // namespace game
