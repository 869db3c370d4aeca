#pragma once
// The level flow's tests play the first levels of the built-in order through the template stage
// (tap the ball to finish it). Those levels' kinds have real mini-games now, so this beforeScene
// step gives the kind of the built-in order's first level (Ea, the carpet) the template stage in
// this world only:
//
//     GameTestWorld game(dir.Path(), PlayFirstLevelsOnTheTemplateStage);

#include "core/config/MiniGameTypes.h"
#include "core/minigame/MiniGameCatalog.h"

namespace game::test {

inline void PlayFirstLevelsOnTheTemplateStage() {
    MiniGameCatalog::Register(MiniGameTypes::CarpetGame, nullptr);
}

}  // namespace game::test
