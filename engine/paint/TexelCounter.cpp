/*
 * Keeps a counter's tally in step with its paintable: a full scan through CountAll sets
 * `_counted`, after which HandleChanges passes on changed texels until a reset, a new target or a
 * settings change calls for another scan.
 */
#include "engine/paint/TexelCounter.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/paint/Paintable.h"

namespace engine {

void TexelCounter::SetPaintable(Paintable* paintable) {
    if (Paintable* old = _target.Get()) old->Detach(*this);
    _target = Ref<Paintable>(paintable);
    _counted = false;
    if (!paintable) return;
    paintable->Attach(*this);
    FirstCount();
}

void TexelCounter::FirstCount() {
    Paintable* target = _target.Get();
    // Keeps Start from scanning again when SetPaintable has already counted.
    if (_counted || !target) return;
    // Prepare() is not called here once set-up has failed; Recount calls it regardless.
    if (target->IsReady() || (!target->SetupFailed() && target->Prepare())) {
        // A Prepare() that just set the paintable up has counted already (through HandleReset).
        if (!_counted) _counted = CountAll(*target);
    }
}

bool TexelCounter::Recount() {
    Paintable* target = _target.Get();
    if (!target) {
        log::Warn("counter on '{}': no paintable to count", gameObject().Name());
        return false;
    }
    if (!target->Prepare()) return false;
    _counted = CountAll(*target);
    return _counted;
}

void TexelCounter::Refresh() {
    Paintable* target = _target.Get();
    // Cleared first, so an unready target or a failed count leaves later changes ignored.
    _counted = false;
    if (target && target->IsReady()) _counted = CountAll(*target);
}

void TexelCounter::Start() {
    FirstCount();
}

void TexelCounter::OnDestroy() {
    if (Paintable* target = _target.Get()) target->Detach(*this);
}

void TexelCounter::HandleChanges(const Paintable& source, std::span<const TexelChange> changes) {
    if (_counted && _target.Get() == &source) CountChanges(changes);
}

void TexelCounter::HandleReset() {
    Refresh();
}

}  // namespace engine
