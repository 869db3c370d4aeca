/*
 * Counts for how many updates in a row each caster's key has stayed equal, by walking this frame's
 * casters and the last frame's entries together in renderer order.
 */
#include "engine/backend/gl/StillCasters.h"

#include <algorithm>
#include <numeric>

namespace engine::gl {

void StillCasters::Update(std::span<const CasterKey> casters, std::vector<bool>& still) {
    _order.resize(casters.size());
    std::iota(_order.begin(), _order.end(), std::size_t{0});
    std::sort(_order.begin(), _order.end(),
              [&](std::size_t a, std::size_t b) { return casters[a].renderer < casters[b].renderer; });

    still.assign(casters.size(), false);
    _next.clear();
    auto previous = _entries.begin();
    for (const std::size_t i : _order) {
        const CasterKey& key = casters[i];
        while (previous != _entries.end() && previous->key.renderer < key.renderer) ++previous;
        const bool known = previous != _entries.end() && previous->key == key;
        // A new or changed key restarts at 1, so a caster turns still on its eighth equal update;
        // the cap stops the count there.
        const int sameFor = known ? std::min(previous->sameFor + 1, SettleFrames) : 1;
        _next.push_back({key, sameFor});
        still[i] = sameFor >= SettleFrames;
    }
    _entries.swap(_next);
}

}  // namespace engine::gl
