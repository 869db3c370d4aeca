/*
 * Looks up the running level's objects afresh on every call, starting at the current mini-game
 * manager and, for the carpet's own parts, going through its current gameplay, so nothing is
 * cached here between levels.
 */
#pragma once
// Read-backs of the running carpet-beating mini-game for its tests.

#include <cstddef>
#include <stdexcept>

#include "minigames/carpetgame/CarpetGame_CarpetBehaviour.h"
#include "minigames/carpetgame/CarpetGame_DustBehaviour.h"
#include "minigames/carpetgame/CarpetGame_Gameplay.h"
#include "minigames/carpetgame/CarpetGame_MinigameManager.h"
#include "minigames/carpetgame/CarpetGame_ShakeBehaviour.h"
#include "minigames/carpetgame/CarpetGame_SopaBehaviour.h"
#include "minigames/carpetgame/NoiseBehaviour.h"
#include "minigames/carpetgame/WaveBehaviour.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {

struct Carpet {
    static carpetgame::CarpetGame_MinigameManager& Manager() {
        return SeededGame::Current<carpetgame::CarpetGame_MinigameManager>();
    }
    static carpetgame::CarpetGame_Gameplay& Gameplay() {
        auto* gameplay = Manager().CurrentGameplay().Get();
        // Rug, Shake and Spot come through here too, so without a level they throw this instead of
        // dereferencing null.
        if (!gameplay) throw std::logic_error("no carpet level");
        return *gameplay;
    }
    static carpetgame::CarpetGame_CarpetBehaviour& Rug() { return *Gameplay()._carpet; }
    static carpetgame::CarpetGame_ShakeBehaviour& Shake() { return *Gameplay()._carpetShake; }
    // Taken from the manager directly, so it does not need a current level.
    static carpetgame::CarpetGame_SopaBehaviour& Beater() { return *Manager().sopa; }
    // Counts from 0; a negative i would become a huge index in the cast.
    static carpetgame::CarpetGame_DustBehaviour& Spot(int i) { return *Rug()._dusts[static_cast<std::size_t>(i)]; }
};

}  // namespace game::test
