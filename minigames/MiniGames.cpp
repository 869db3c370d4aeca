#include "minigames/MiniGames.h"

#include "core/minigame/MiniGameCatalog.h"
#include "minigames/handheldcleaner/HandheldCleanerScene.h"

namespace game::minigames {

void RegisterMiniGames() {
    MiniGameCatalog::Register(MiniGameTypes::HandheldCleaner, &handheldcleaner::MakeHandheldCleanerPrefab);
}

}  // namespace game::minigames
