#pragma once
// The core every painter goes through: a batch of consecutive stamps of one stroke, painted on a
// texture through its texel map.
//
// All three blend modes move a texel toward a target fixed for that texel (the brush colour or
// the reference texel), so stamps compose: after stamps of strengths s1..sn a texel has kept
// (1 - s1)...(1 - sn) of its distance to the target. A batch is therefore painted texel by texel:
// the grid cells under any of its stamps are visited once, the stamps reaching each cell (culled
// by the cell's distance) are measured against its entries four at a time, and each entry's
// texel moves once, by the combined strength 1 - (1 - s1)...(1 - sn), rounded to whole 8-bit
// steps away from its value (so it moves at least one step whenever some stamp reaches it, and a
// texel any stamp reaches at full strength lands exactly on the target). That is stamping one
// stamp after another without rounding in between, read and written once per texel instead of
// once per stamp (consecutive stamps of a stroke overlap several times over). Cost:
// O(entries in the cells under the stamps x stamps reaching them), never a scan of the texture.
//
// Every entry whose texel value changed is reported once in `changes` (cleared first; the value
// before and after), so counters update incrementally; a texel with two map entries under the
// batch moves once per entry, each report starting from the value the previous one left. The
// texture's dirty rectangle grows by exactly the box around the changed texels.
//
// Restore reads `reference`, which must have the texture's size; without one of that size
// nothing is painted and the call returns false (the caller reports it). Other modes ignore it.

#include <span>
#include <vector>

#include "engine/paint/Brush.h"
#include "engine/paint/StampShape.h"
#include "engine/paint/TexelMap.h"
#include "engine/render/Texture2D.h"

namespace engine {

inline constexpr int MaxStampsPerBatch = 64;

// `shapes` holds at most MaxStampsPerBatch stamps (more are refused: returns false).
bool PaintStamps(Texture2D& texture, const TexelMap& map, const Texture2D* reference,
                 std::span<const StampShape> shapes, const Brush& brush, std::vector<TexelChange>& changes);

}  // namespace engine
