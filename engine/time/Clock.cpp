/*
 * Paces the loop by sleeping out the rest of the frame, then measures the time since the previous
 * call, or since construction for the first.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <thread>

namespace engine {

double RealClock::Tick(int targetFps, double maxStep) {
    using namespace std::chrono;
    if (targetFps > 0) {
        const auto frame = duration_cast<steady_clock::duration>(duration<double>(1.0 / targetFps));
        std::this_thread::sleep_until(_last + frame);
    }
    const auto now = steady_clock::now();
    const double dt = duration<double>(now - _last).count();
    // Keeps the real time, not the capped one, so the part of a stall beyond maxStep is dropped
    // and not returned by the next Tick.
    _last = now;
    return std::min(dt, maxStep);
}

}  // namespace engine
