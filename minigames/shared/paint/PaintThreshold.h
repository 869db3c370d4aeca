#pragma once
// The clean test of the rubbing and washing tools, made on their drag events: a surface is clean
// once its change counter (texels still unlike the clean reference) has counted and its count is
// below the tool's paint bias.
//
// - A counter that has not counted yet reads 0; that is not a clean surface, so the test never
//   passes on it (a tool whose counter is late would otherwise finish on its first drag). A
//   counter that has counted and reads 0 is clean.
// - Crossed() latches: it is true once, on the first test that finds the surface clean, and
//   false on every later call, so the tool's finish steps run once however many drag events
//   follow. Reset() arms it again (a new dish).
// - Without a counter (missing in the scene, or destroyed) the test never passes; that is logged
//   once per threshold.
//
// A plain object the tool owns; the counter and bias are editor-set through the tool.

#include <utility>

#include "engine/core/Ref.h"
#include "engine/paint/ChangeCounter.h"

namespace game {

class PaintThreshold {
public:
    PaintThreshold() = default;
    PaintThreshold(engine::Ref<engine::ChangeCounter> counter, float paintBias)
        : Counter(std::move(counter)), PaintBias(paintBias) {}

    engine::Ref<engine::ChangeCounter> Counter;
    float PaintBias = 0.0f;

    // Whether `counter` has counted and its count is below `paintBias`.
    static bool IsBelow(const engine::ChangeCounter* counter, float paintBias);

    // True on the first call that finds the surface clean; false before and after.
    bool Crossed();
    bool IsCrossed() const { return _crossed; }
    void Reset() { _crossed = false; }

    // The counter's count (0 without one).
    int Count() const;

private:
    bool _crossed = false;
    bool _missingLogged = false;
};

}  // namespace game
