/*
 * Decides once per arming whether a counted surface has fallen below its paint bias.
 */
#include "minigames/shared/paint/PaintThreshold.h"

#include "engine/log/Log.h"

namespace game {

bool PaintThreshold::IsBelow(const engine::ChangeCounter* counter, float paintBias) {
    // The comparison is strict: with a bias of 100, a count of 99 passes and 100 does not.
    return counter && counter->IsCounted() && paintBias > static_cast<float>(counter->Count());
}

int PaintThreshold::Count() const {
    const engine::ChangeCounter* counter = Counter.Get();
    return counter ? counter->Count() : 0;
}

bool PaintThreshold::Crossed() {
    // Tested before the counter, so one destroyed after the crossing logs no error.
    if (_crossed) return false;
    const engine::ChangeCounter* counter = Counter.Get();
    if (!counter) {
        if (!_missingLogged)
            engine::log::Error("PaintThreshold: no change counter; the surface can never be found clean");
        _missingLogged = true;
        return false;
    }
    if (!IsBelow(counter, PaintBias)) return false;
    _crossed = true;
    return true;
}

}  // namespace game
