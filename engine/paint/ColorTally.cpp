/*
 * Assigns each texel to at most one colour entry and keeps a count per entry. Recount rebuilds the
 * counts, and Apply moves single texels between entries using the same classification. After the
 * colours or tolerance change, Recount must run before Apply, or old and new rules would mix.
 */
#include "engine/paint/ColorTally.h"

#include <algorithm>
#include <bit>

#include "engine/paint/ColorDistance.h"

namespace engine {

void ColorTally::SetColors(std::vector<Color32> colors) {
    _colors = std::move(colors);
    _keys.clear();
    for (const Color32& c : _colors) _keys.push_back(std::bit_cast<std::uint32_t>(c));
    _counts.assign(_colors.size(), 0);
}

void ColorTally::SetTolerance(int tolerance) {
    _tolerance = std::clamp(tolerance, 0, 255);
}

int ColorTally::ClassifyNearest(Color32 texel) const {
    int best = -1;
    // Starting one above the tolerance lets a distance equal to it qualify. With tolerance 5 and
    // two entries both at distance 5, the first wins, since the second is not strictly nearer.
    int bestDistance = _tolerance + 1;
    for (std::size_t i = 0; i < _colors.size(); ++i) {
        const int d = ChannelDistance(texel, _colors[i]);
        if (d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void ColorTally::Recount(std::span<const Color32> pixels) {
    std::fill(_counts.begin(), _counts.end(), 0);
    if (_colors.empty()) return;
    if (_tolerance > 0) {
        for (const Color32& p : pixels)
            if (const int entry = ClassifyNearest(p); entry >= 0) ++_counts[entry];
        return;
    }
    // Exact colours: one branch-free pass per distinct colour (a texel equals at most one of
    // them; a repeated colour leaves its later entries at 0, as Classify does).
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        // Skips a colour that already appeared earlier, so its texels are counted once, under the
        // lowest index.
        if (std::find(_keys.begin(), _keys.begin() + i, _keys[i]) != _keys.begin() + i) continue;
        _counts[i] = static_cast<int>(CountSame(pixels.data(), &_colors[i], pixels.size(), true));
    }
}

void ColorTally::Apply(std::span<const TexelChange> changes) {
    if (_colors.empty()) return;
    for (const TexelChange& c : changes) {
        const int was = Classify(c.before);
        const int now = Classify(c.after);
        // A texel that stays in its entry, or stays outside all entries, changes no count.
        if (was == now) continue;
        if (was >= 0) --_counts[was];
        if (now >= 0) ++_counts[now];
    }
}

int ColorTally::SolidCount(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(_counts.size())) return 0;
    return _counts[entry];
}

}  // namespace engine
