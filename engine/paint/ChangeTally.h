#pragma once
// The arithmetic of a change counter: how many texels of a texture differ from a reference by
// more than a tolerance (ChannelDistance, see ColorDistance.h). Recount() scans once; Apply()
// then keeps the count exact from the texels a stamp wrote (old and new value each), so the
// count is never stale and never needs another scan while writes go through the painting kit.

#include <cstdint>
#include <span>

#include "engine/math/Color.h"
#include "engine/paint/Brush.h"

namespace engine {

class ChangeTally {
public:
    int Tolerance() const { return _tolerance; }
    // 0..255 (clamped); takes effect at the next Recount().
    void SetTolerance(int tolerance);

    bool Differs(Color32 texel, Color32 reference) const;

    // `pixels` and `reference` have the same length.
    void Recount(std::span<const Color32> pixels, std::span<const Color32> reference);
    void Apply(std::span<const TexelChange> changes, std::span<const Color32> reference);

    int Count() const { return _count; }

private:
    int _tolerance = 0;
    int _count = 0;
};

}  // namespace engine
