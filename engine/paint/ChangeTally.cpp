/*
 * Counts texels that differ from a reference, first by a full scan and then by adding up changes.
 * Apply builds on the last Recount, so both need the same reference and tolerance.
 */
#include "engine/paint/ChangeTally.h"

#include <algorithm>

#include "engine/paint/ColorDistance.h"

namespace engine {

void ChangeTally::SetTolerance(int tolerance) {
    _tolerance = std::clamp(tolerance, 0, 255);
}

bool ChangeTally::Differs(Color32 texel, Color32 reference) const {
    return !WithinTolerance(texel, reference, _tolerance);
}

void ChangeTally::Recount(std::span<const Color32> pixels, std::span<const Color32> reference) {
    const std::size_t n = std::min(pixels.size(), reference.size());
    int count = 0;
    if (_tolerance == 0) {
        // Exact matching counts equal texels in bulk and subtracts: 100 texels with 97 the same
        // give 3.
        count = static_cast<int>(n - CountSame(pixels.data(), reference.data(), n, false));
    } else {
        for (std::size_t i = 0; i < n; ++i)
            count += ChannelDistance(pixels[i], reference[i]) > _tolerance ? 1 : 0;
    }
    _count = count;
}

// Each record adds 1 when its texel starts to differ, -1 when it matches again, and 0 otherwise.
// Repeated records for one texel add up correctly in order.
void ChangeTally::Apply(std::span<const TexelChange> changes, std::span<const Color32> reference) {
    int delta = 0;
    if (_tolerance == 0) {
        for (const TexelChange& c : changes) {
            const Color32 ref = reference[c.texel];
            delta += int(!SameTexel(c.after, ref)) - int(!SameTexel(c.before, ref));
        }
    } else {
        for (const TexelChange& c : changes) {
            const Color32 ref = reference[c.texel];
            delta += int(ChannelDistance(c.after, ref) > _tolerance) -
                     int(ChannelDistance(c.before, ref) > _tolerance);
        }
    }
    _count += delta;
}

}  // namespace engine
