#pragma once
// The whole game playing the glass-cleaning mini-game, for its tests: a fresh data directory seeded
// with a level order, the saved level index, money and the stored tool statuses, and read-back
// helpers (the running manager, its game play and tools).

#include <memory>
#include <stdexcept>

#include "core/config/LevelIDs.h"
#include "minigames/glasscleaning/GlassCleaningGamePlay.h"
#include "minigames/glasscleaning/GlassCleaningMiniGameManager.h"
#include "tests/support/game/ToolGameStart.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {

// The order defaults to Da, Db.
using GlassStart = ToolGameStart;

class GlassGame : public SeededGame {
public:
    explicit GlassGame(const GlassStart& start = {})
        : SeededGame(MiniGameTypes::GlassCleaning, WithDefaultOrder(start, {LevelIDs::Da, LevelIDs::Db})) {
        world->Step(2);
    }

    static glasscleaning::GlassCleaningMiniGameManager& Manager() { return Current<glasscleaning::GlassCleaningMiniGameManager>(); }
    static glasscleaning::GlassCleaningGamePlay& Play() { return *Manager().CurrentGamePlay(); }
    static glasscleaning::GlassCleaningInstrumentController& Holder() { return *Play().Instrument(); }

};

}  // namespace game::test
