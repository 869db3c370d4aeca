#pragma once
// Watches a change counter of the painting kit (texels that differ from its reference) and
// raises OnPaintEnd once the count has crossed a threshold in the expected direction.
//
// Tick(), with c the counter's count as a float:
// - c == 0: nothing. The kit's counter reads 0 until it has counted, so 0 stands for "not counted
//   yet", and a watch never ends on it, whatever the threshold and trend (a falling watch with
//   threshold 0 therefore never ends: use a small positive threshold for "all clean").
// - Ascending: the watch holds while RemainingPaint > c, so it ends once c >= RemainingPaint.
// - Descending: the watch holds while RemainingPaint < c, so it ends once c <= RemainingPaint.
// - When the watch does not hold, OnPaintEnd is raised, on this and on every later Tick: there is
//   no latch, the owner stops ticking after the first.
// A counter that is gone (destroyed) reads as 0.
//
// A plain object (not a component); the threshold and counter are fixed at construction.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/paint/ChangeCounter.h"
#include "minigames/shared/paint/Trend.h"

namespace game {

class PaintCounter {
public:
    PaintCounter(float paint, const engine::Ref<engine::ChangeCounter>& counter, Trend trend);
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    engine::Event<> OnPaintEnd;

    float RemainingPaint() const { return _remainingPaint; }
    const engine::Ref<engine::ChangeCounter>& Counter() const { return _counter; }
    Trend GetTrend() const { return _trend; }

    void Tick();

private:
    // The counter's count as a float (0 without a counter).
    float Count() const;
    // True while the watch still holds (not yet crossed).
    bool StillPainting(float count) const;

    float _remainingPaint;
    engine::Ref<engine::ChangeCounter> _counter;
    Trend _trend;
};

}  // namespace game
