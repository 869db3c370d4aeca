#pragma once
// Where the main scene finds the template of each mini-game kind. The mini-games (minigames/)
// register the maker of their template once per process (minigames/MiniGames.h); a kind without
// one plays the template stage (core/minigame/template/TemplateMiniGameScene.h), so the level flow
// never lacks a mini-game.
//
// The table holds plain functions that build a fresh template on each call; it is the same in
// every world of the process, so it lives outside the per-world statics. Main thread only.

#include "core/config/MiniGameTypes.h"
#include "engine/core/Prefab.h"

namespace game {

class MiniGameCatalog {
public:
    using PrefabMaker = engine::Prefab (*)();

    // Registering a kind again replaces its maker.
    static void Register(MiniGameTypes kind, PrefabMaker maker);
    // The registered template of `kind`, else the template stage for it.
    static engine::Prefab MakePrefab(MiniGameTypes kind);
};

}  // namespace game
