#pragma once
// The arithmetic of a colour counter: for each colour entry, its solid count, the number of
// texels that belong to it. A texel belongs to the entry nearest to it (ChannelDistance; a tie
// goes to the lower index) when that distance is within the tolerance, and to no entry
// otherwise, so the entries' counts never overlap. With a single entry and tolerance 0 the solid
// count is the number of texels exactly equal to that colour. Recount() scans once; Apply() keeps
// the counts exact from the texels a stamp wrote.

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/paint/Brush.h"

namespace engine {

class ColorTally {
public:
    const std::vector<Color32>& Colors() const { return _colors; }
    // Takes effect at the next Recount().
    void SetColors(std::vector<Color32> colors);
    int Tolerance() const { return _tolerance; }
    // 0..255 (clamped); takes effect at the next Recount().
    void SetTolerance(int tolerance);

    // The entry a texel value belongs to, or -1.
    int Classify(Color32 texel) const {
        if (_tolerance > 0) return ClassifyNearest(texel);
        const std::uint32_t value = std::bit_cast<std::uint32_t>(texel);
        for (std::size_t i = 0; i < _keys.size(); ++i)
            if (_keys[i] == value) return static_cast<int>(i);
        return -1;
    }

    void Recount(std::span<const Color32> pixels);
    void Apply(std::span<const TexelChange> changes);

    // 0 for an index out of range.
    int SolidCount(int entry) const;

private:
    int ClassifyNearest(Color32 texel) const;

    std::vector<Color32> _colors;
    std::vector<std::uint32_t> _keys;  // the colours as 32-bit words, for exact matching
    std::vector<int> _counts;
    int _tolerance = 0;
};

}  // namespace engine
