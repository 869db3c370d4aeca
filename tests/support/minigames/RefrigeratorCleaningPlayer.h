#pragma once
// The scripted player of the fridge mini-game: it picks the spoiled foods one after another (the
// one nearest the bin first), presses on it, drags it down over the bin's mouth, holds there until
// it has dropped in and lets go; a food that did not go in is tried again once it is back on its
// shelf. Healthy foods are left alone.
//
// What it looks at: the running fridge manager, its camera (screen points of the foods and of the
// bin's mouth), which spoiled foods are still on the shelves and can be picked. Every gesture goes
// through the input simulator.

#include <cstdint>

#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::test {

class RefrigeratorCleaningPlayer final : public MiniGamePlayer {
public:
    void BeforeFrame(engine::InputSimulator& fingers) override;

    int Throws() const { return _throws; }

private:
    std::int64_t _busyUntil = 0;
    int _throws = 0;
};

}  // namespace game::test
