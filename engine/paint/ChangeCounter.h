#pragma once
// The change counter: how many texels of its paintable's texture differ from a reference by more
// than Tolerance() (the largest channel difference, 0..255; default 0: any difference counts).
// The reference is the one set here, else the paintable's Reference() (by default the texture the
// paintable was copied from, so the count is "texels changed by painting"). Every texel of the
// texture is counted, painted or not. Counted state and updates: see TexelCounter.h.
//
// A reference whose size differs from the texture's is logged and leaves the counter not
// counted.

#include <memory>
#include <optional>

#include "engine/paint/ChangeTally.h"
#include "engine/paint/TexelCounter.h"

namespace engine {

class Texture2D;

class ChangeCounter final : public TexelCounter {
public:
    // Texels unlike the reference; 0 until counted (or the pinned value).
    int Count() const;

    int Tolerance() const { return _tally.Tolerance(); }
    // Clamped to 0..255; counts again.
    void SetTolerance(int tolerance);

    // The reference set on this counter (null: the paintable's).
    const std::shared_ptr<Texture2D>& Reference() const { return _reference; }
    // Retargets the reference; counts again.
    void SetReference(std::shared_ptr<Texture2D> reference);

    // For tests: Count() reads `count` (and the counter reads as counted) until cleared.
    void SetFixedCount(int count);
    void ClearFixedCount();

private:
    bool CountAll(const Paintable& target) override;
    void CountChanges(std::span<const TexelChange> changes) override;

    ChangeTally _tally;
    std::shared_ptr<Texture2D> _reference;
    std::shared_ptr<const Texture2D> _countedAgainst;  // the reference of the current tally
    std::optional<int> _fixed;
};

}  // namespace engine
