/*
 * Holds the enabled canvases as Refs, without duplicates, and hands them out as a separate list,
 * so enabling or disabling a canvas while walking that list does not disturb the loop.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasRegistry::Add(Canvas& canvas) {
    for (const Ref<Canvas>& c : _canvases)
        if (c.Get() == &canvas) return;
    _canvases.emplace_back(canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> CanvasRegistry::Canvases() {
    // Purging first means no null pointer reaches the caller.
    std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    out.reserve(_canvases.size());
    for (const Ref<Canvas>& c : _canvases) out.push_back(c.Get());
    return out;
}

}  // namespace engine
