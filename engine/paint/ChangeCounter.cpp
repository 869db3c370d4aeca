/*
 * Connects a ChangeTally to a paintable and chooses the reference it compares with. CountAll does
 * the full scan and remembers the reference it used; CountChanges then adjusts the tally from
 * painted texels. A pinned count overrides the result without altering the tally.
 */
#include "engine/paint/ChangeCounter.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Texture2D.h"

namespace engine {

int ChangeCounter::Count() const {
    if (_fixed) return *_fixed;
    return Counted() ? _tally.Count() : 0;
}

void ChangeCounter::SetTolerance(int tolerance) {
    _tally.SetTolerance(tolerance);
    Refresh();
}

void ChangeCounter::SetReference(std::shared_ptr<Texture2D> reference) {
    _reference = std::move(reference);
    Refresh();
}

void ChangeCounter::SetFixedCount(int count) {
    _fixed = count;
    SetPinned(true);
}

void ChangeCounter::ClearFixedCount() {
    _fixed.reset();
    SetPinned(false);
}

bool ChangeCounter::CountAll(const Paintable& target) {
    // Cleared first, so after a failed count CountChanges does nothing instead of updating an
    // outdated tally.
    _countedAgainst.reset();
    std::shared_ptr<Texture2D> reference = _reference ? _reference : target.Reference();
    const Texture2D& texture = *target.PaintTexture();
    if (!reference) {
        log::Error("change counter on '{}': no reference texture", gameObject().Name());
        return false;
    }
    if (reference->Width() != texture.Width() || reference->Height() != texture.Height()) {
        log::Error("change counter on '{}': reference '{}' is {} x {} but the painted texture is {} x {}",
                   gameObject().Name(), reference->Name(), reference->Width(), reference->Height(),
                   texture.Width(), texture.Height());
        return false;
    }
    _tally.Recount(texture.Pixels(), reference->Pixels());
    // Later changes must be compared with the same texture as the scan, and this pointer keeps it
    // alive even if the paintable switches references.
    _countedAgainst = std::move(reference);
    return true;
}

void ChangeCounter::CountChanges(std::span<const TexelChange> changes) {
    if (_countedAgainst) _tally.Apply(changes, _countedAgainst->Pixels());
}

}  // namespace engine
