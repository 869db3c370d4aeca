#pragma once
// The cleaning mini-games built so far. RegisterMiniGames() hands the template of each to the
// main scene's catalogue (core/minigame/MiniGameCatalog.h); call it before the main scene is
// built. Every other kind keeps playing the template stage.

namespace game::minigames {

void RegisterMiniGames();

}  // namespace game::minigames
