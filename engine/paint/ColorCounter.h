#pragma once
// The colour counter: for each colour entry, the solid count of its paintable's texture, the
// number of texels that belong to that entry (the nearest entry within Tolerance(), the largest
// channel difference, 0..255; default 0: exactly that colour; see ColorTally.h). Every texel of
// the texture is counted. Counted state and updates: see TexelCounter.h.

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/paint/ColorTally.h"
#include "engine/paint/TexelCounter.h"

namespace engine {

class ColorCounter final : public TexelCounter {
public:
    const std::vector<Color32>& Colors() const { return _tally.Colors(); }
    int EntryCount() const { return static_cast<int>(_tally.Colors().size()); }
    // Replaces the entries; counts again.
    void SetColors(std::vector<Color32> colors);

    int Tolerance() const { return _tally.Tolerance(); }
    // Clamped to 0..255; counts again.
    void SetTolerance(int tolerance);

    // Texels of entry `entry`; 0 until counted and for an index out of range (or the pinned value).
    int SolidCount(int entry = 0) const;

    // For tests: SolidCount(entry) reads `count` (and the counter reads as counted) until cleared.
    void SetFixedSolidCount(int entry, int count);
    void ClearFixedSolidCounts();

private:
    bool CountAll(const Paintable& target) override;
    void CountChanges(std::span<const TexelChange> changes) override;

    ColorTally _tally;
    std::vector<std::optional<int>> _fixed;
};

}  // namespace engine
