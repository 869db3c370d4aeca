/*
 * Connects a ColorTally to a paintable: CountAll scans the texture and CountChanges applies
 * painted texels. New colours or a new tolerance trigger a recount, and pinned entries take
 * priority when counts are read.
 */
#include "engine/paint/ColorCounter.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Texture2D.h"

namespace engine {

void ColorCounter::SetColors(std::vector<Color32> colors) {
    _tally.SetColors(std::move(colors));
    Refresh();
}

void ColorCounter::SetTolerance(int tolerance) {
    _tally.SetTolerance(tolerance);
    Refresh();
}

int ColorCounter::SolidCount(int entry) const {
    if (entry >= 0 && entry < static_cast<int>(_fixed.size()) && _fixed[entry]) return *_fixed[entry];
    return Counted() ? _tally.SolidCount(entry) : 0;
}

void ColorCounter::SetFixedSolidCount(int entry, int count) {
    if (entry < 0) {
        log::Error("colour counter on '{}': entry {} is negative; nothing pinned", gameObject().Name(),
                   entry);
        return;
    }
    // Grows the list only as needed, leaving the gaps unpinned: pinning entry 2 in an empty list
    // makes three slots, and entries 0 and 1 still read the tally.
    if (entry >= static_cast<int>(_fixed.size())) _fixed.resize(entry + 1);
    _fixed[entry] = count;
    SetPinned(true);
}

void ColorCounter::ClearFixedSolidCounts() {
    _fixed.clear();
    SetPinned(false);
}

bool ColorCounter::CountAll(const Paintable& target) {
    _tally.Recount(target.PaintTexture()->Pixels());
    return true;
}

void ColorCounter::CountChanges(std::span<const TexelChange> changes) {
    _tally.Apply(changes);
}

}  // namespace engine
