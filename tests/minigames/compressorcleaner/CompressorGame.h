/*
 * Follows the chain from the running mini-game's manager through its controller to the current
 * level, and hands tests references to that level's objects. Nothing is stored: every call walks
 * the chain again, so it answers for the level that is current at that moment.
 */
#pragma once
// Read-backs of the running compressor-cleaner mini-game for its tests.

#include <stdexcept>

#include "minigames/compressorcleaner/CompressorCleanerController.h"
#include "minigames/compressorcleaner/CompressorCleanerLevel.h"
#include "minigames/compressorcleaner/CompressorCleanerLevels.h"
#include "minigames/compressorcleaner/CompressorCleanerMiniGameManager.h"
#include "minigames/compressorcleaner/MatColorAlphaChanger.h"
#include "minigames/compressorcleaner/ParticleTrigger.h"
#include "minigames/compressorcleaner/ToolBehaviour.h"
#include "minigames/compressorcleaner/ToolController.h"
#include "minigames/compressorcleaner/ToolRotator.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {

struct Compressor {
    static compressorcleaner::CompressorCleanerMiniGameManager& Manager() {
        return SeededGame::Current<compressorcleaner::CompressorCleanerMiniGameManager>();
    }
    static compressorcleaner::CompressorCleanerController& Controller() { return *Manager()._controller; }
    static compressorcleaner::CompressorCleanerLevel& Level() {
        auto* level = Controller().CurrentLevel().Get();
        // Throwing here stops a test with a readable message instead of letting the accessors
        // below dereference a null level.
        if (!level) throw std::logic_error("no compressor-cleaner level");
        return *level;
    }
    static compressorcleaner::ToolController& Nozzle() { return *Level().ToolController(); }
    static compressorcleaner::ParticleTrigger& Piece(int i) {
        // The index is not range-checked here, and a negative i would turn into a huge
        // std::size_t.
        return *Level().ParticleList()[static_cast<std::size_t>(i)];
    }
    static compressorcleaner::MatColorAlphaChanger& Film() { return *Level().BigDirt(); }
};

}  // namespace game::test
