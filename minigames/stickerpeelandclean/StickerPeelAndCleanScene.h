#pragma once
// The templates of the two sticker kinds, one per kind, the same manager class with its kind in
// `_gameType` and its own level list (StickerPeelAndCleanLevels.h):
//
//   StickerPeelAndClean[_Cloth]  PeelAndCleanMinigameManager (stored inactive)
//     Sun                        soft sun from the upper front; sky and warm ambient as overrides
//     StickerCamera              looks down at the device from the player's side; its animator
//                                pulls back a little on "Finish"
//     Desk                       a light maple desk top under the device
//     StickerCanvas              the mini-game's canvas with the cloth's input surface (inactive
//                                until the cloth shows)
//   The level template of the variant is instantiated under the root before activation.

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/Prefab.h"
#include "minigames/stickerpeelandclean/StickerPeelAndCleanLevels.h"

namespace game::stickerpeelandclean {

engine::Prefab MakeStickerPeelAndCleanPrefab();
engine::Prefab MakeStickerPeelAndCleanClothPrefab();

// The template of `kind` with these level layouts (both makers above use it).
engine::Prefab MakeStickerTemplate(const char* name, MiniGameTypes kind, std::vector<LevelLayout> layouts);

// Object names inside the template, for tests and the scripted player.
inline constexpr const char* kStickerCameraName = "StickerCamera";
inline constexpr const char* kStickerCanvasName = "StickerCanvas";

}  // namespace game::stickerpeelandclean
