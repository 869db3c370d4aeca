#pragma once
// The suction trigger of a collector that must take every one of a known number of items (the
// cheese puffs spilled before the surface can be vacuumed): each arrival counts here, and the
// count's setter raises CleaningFinished when the new count equals the total, once the last item
// has arrived (0.1 s after its contact).
//
// - The total is read at every count from the total source (the running mini-game's number of
//   items), so the scene can hand the source over before the mini-game knows its total.
// - Raised once per run: the setter fires only on equality, so items counted after the total
//   raise nothing more; with a total of 0 it is never raised (the first count is already 1).
// - Without a total source the count still goes up and nothing is raised (logged once).

#include <functional>

#include "engine/core/Event.h"
#include "minigames/shared/suction/SuctionTrigger.h"

namespace game {

class CheesePuffCollector final : public SuctionTrigger {
public:
    // The items the collector must take in this run.
    void SetTotalSource(std::function<int()> total) { _total = std::move(total); }

    engine::Event<> CleaningFinished;

    void SetCollectedItem(int value) override;

private:
    std::function<int()> _total;
    bool _missingLogged = false;
};

}  // namespace game
