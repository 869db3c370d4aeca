#pragma once
// The main scene's level pool: the editor-made level records the level manager picks from.
//
// One record for every distinct identifier of the built-in level order, in the order of first
// appearance, then for those of the configured order (GameConfig::LevelOrder(), which the remote
// configuration may have replaced before the main scene is built) that the built-in one lacks.
// A record plays the mini-game kind of its game-type code (the table below) with the variant
// index of its letter (a = 0, b = 1, ...; each mini-game takes its variant modulo the length of
// its own list). The table follows the game types' description texts:
//
//   A DeepCleaning        B ToiletCleaning       C RollAndClean         D GlassCleaning
//   E CarpetGame          F KeyboardCleaning     G TyreCleaning         H LitterBox
//   I PoolCleaning        J PumpTheSink          K BlowClean            L FanCleaning
//   M TeddyBear           N HandheldCleaner      O VaseClean            P BrushingDishes
//   Q StickerPeelAndClean R SteerWheelClean      S StickerPeelAndClean_Cloth
//   T CollectGarbage      U CleanClassroom       V MopUp                W TunnelWashing
//   X WashingDishes       Y CompressorCleaner    Z WheelOfFortune       AA FitInTheDishwasher
//   AB RefrigeratorCleaning  AC MallCleaning     AD CheesyPuff          AE PhoneCleaning
//   AF MirethPurlow
//
// "T" and "Z" have no description text: "Z" is the wheel of fortune, a level type of its own,
// and "T" the one remaining cleaning kind. "AG" has no mini-game kind.

#include <optional>
#include <string_view>
#include <vector>

#include "core/config/LevelData.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"

namespace game {

// The kind a game-type code plays; none for a code outside the table ("AG", "").
std::optional<MiniGameTypes> MiniGameKindOfGameType(std::string_view gameTypeCode);

// The record of one identifier; none when its code has no kind.
std::optional<LevelData> MakeLevelRecord(LevelIDs id);

// The pool described above.
std::vector<LevelData> MakeDefaultLevelPool();

// The kinds the records of `pool` play, each once, in MiniGameTypes order.
std::vector<MiniGameTypes> KindsOf(const std::vector<LevelData>& pool);

}  // namespace game
