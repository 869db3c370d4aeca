#pragma once
// Base of the painting kit's counters (ChangeCounter, ColorCounter): components that count the
// texels of one paintable's texture and stay exact as it is painted.
//
// Counted state: a counter reads 0 and IsCounted() is false until it has done its first full
// count. That count is one scan of the texture, made as soon as the counter has a ready target:
// when SetPaintable() points it at a paintable (retargeting, at any time, recounts the same way),
// at its Start, or when its paintable finishes set-up. After that the paintable hands it every
// texel a stamp changed, so a count is updated in O(texels written) and reading it is O(1). A
// counter counts again when its paintable is prepared anew or changes its reference, and when
// the counter's own settings change. If the paintable is destroyed the counter keeps its last
// count. Pointing a counter at nothing (null) makes it not counted.
//
// Tests may pin the values a counter reports (see the SetFixed... calls of each counter); a
// pinned counter reads as counted, and the real tally goes on underneath.

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/paint/Brush.h"

namespace engine {

class Paintable;

class TexelCounter : public Component {
public:
    Paintable* Target() const { return _target.Get(); }
    // Retargets: detaches from the old paintable, attaches to this one and counts at once (when
    // the paintable can be set up; otherwise as soon as it is).
    void SetPaintable(Paintable* paintable);

    bool IsCounted() const { return _counted || _pinned; }

    // A full count now; false (logged) without a target that can be set up.
    bool Recount();

protected:
    TexelCounter() = default;

    void Start() override;
    void OnDestroy() override;

    // One full count of the ready target's texture; false (logged) when the counter's settings
    // do not fit it.
    virtual bool CountAll(const Paintable& target) = 0;
    // Texels the target just changed; called only while counted.
    virtual void CountChanges(std::span<const TexelChange> changes) = 0;

    // Counts again if the counter has a target (after a change of settings).
    void Refresh();
    void SetPinned(bool pinned) { _pinned = pinned; }
    bool Counted() const { return _counted; }

private:
    friend class Paintable;
    void HandleChanges(const Paintable& source, std::span<const TexelChange> changes);
    void HandleReset();
    // Counts if not counted yet and the target is or can be set up.
    void FirstCount();

    Ref<Paintable> _target;
    bool _counted = false;
    bool _pinned = false;
};

}  // namespace engine
