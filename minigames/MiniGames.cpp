#include "minigames/MiniGames.h"

#include "core/minigame/MiniGameCatalog.h"
#include "minigames/handheldcleaner/HandheldCleanerScene.h"
#include "minigames/stickerpeelandclean/StickerPeelAndCleanScene.h"

namespace game::minigames {

void RegisterMiniGames() {
    MiniGameCatalog::Register(MiniGameTypes::HandheldCleaner, &handheldcleaner::MakeHandheldCleanerPrefab);
    MiniGameCatalog::Register(MiniGameTypes::StickerPeelAndClean, &stickerpeelandclean::MakeStickerPeelAndCleanPrefab);
    MiniGameCatalog::Register(MiniGameTypes::StickerPeelAndClean_Cloth,
                              &stickerpeelandclean::MakeStickerPeelAndCleanClothPrefab);
}

}  // namespace game::minigames
