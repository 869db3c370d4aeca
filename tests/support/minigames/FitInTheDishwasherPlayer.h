#pragma once
// The scripted player of the dishwasher mini-game: it takes the dishes lying on the worktop one
// after another (in the rack's order), presses on one, drags it over its slot in the rack (where
// the slot shows on screen), holds it there a moment and lets go; a dish that flew back is tried
// again once it lies still. A dish that something else covers
// on screen (a floating balloon) waits until it is in reach again. With `misses` it first drops that many
// dishes in front of the rack, away from every slot.
//
// What it looks at: the running dishwasher manager, its camera (screen points of the dishes and
// their slots), which dishes are out of the rack, shown and lying still. Every gesture goes
// through the input simulator.

#include <cstdint>

#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::test {

class FitInTheDishwasherPlayer final : public MiniGamePlayer {
public:
    explicit FitInTheDishwasherPlayer(int misses = 0) : _misses(misses) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    int Drops() const { return _drops; }

private:
    std::int64_t _busyUntil = 0;
    int _misses;
    int _drops = 0;
};

}  // namespace game::test
