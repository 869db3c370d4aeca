/*
 * Builds the list of playable level records from level identifiers. An identifier yields a
 * game-type code, the table maps the code to a mini-game kind, and the kind with a variant index
 * becomes a record. MakeDefaultLevelPool does this for the built-in and then the configured order,
 * and KindsOf reduces a finished pool to its distinct kinds.
 */
#include "core/scene/LevelPool.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/config/GameConfig.h"
#include "core/config/GameConfigDefaults.h"

namespace game {

namespace {

using enum MiniGameTypes;

// The array size must equal the number of rows: an unfilled slot would hold an empty code and so
// match an empty gameTypeCode.
constexpr std::array<std::pair<std::string_view, MiniGameTypes>, 32> kKindOfCode{{
    {"A", DeepCleaning},
    {"B", ToiletCleaning},
    {"C", RollAndClean},
    {"D", GlassCleaning},
    {"E", CarpetGame},
    {"F", KeyboardCleaning},
    {"G", TyreCleaning},
    {"H", LitterBox},
    {"I", PoolCleaning},
    {"J", PumpTheSink},
    {"K", BlowClean},
    {"L", FanCleaning},
    {"M", TeddyBear},
    {"N", HandheldCleaner},
    {"O", VaseClean},
    {"P", BrushingDishes},
    {"Q", StickerPeelAndClean},
    {"R", SteerWheelClean},
    {"S", StickerPeelAndClean_Cloth},
    {"T", CollectGarbage},
    {"U", CleanClassroom},
    {"V", MopUp},
    {"W", TunnelWashing},
    {"X", WashingDishes},
    {"Y", CompressorCleaner},
    {"Z", WheelOfFortune},
    {"AA", FitInTheDishwasher},
    {"AB", RefrigeratorCleaning},
    {"AC", MallCleaning},
    {"AD", CheesyPuff},
    {"AE", PhoneCleaning},
    {"AF", MirethPurlow},
}};

}  // namespace

std::optional<MiniGameTypes> MiniGameKindOfGameType(std::string_view gameTypeCode) {
    for (const auto& [code, kind] : kKindOfCode)
        if (code == gameTypeCode) return kind;
    return std::nullopt;
}

std::optional<LevelData> MakeLevelRecord(LevelIDs id) {
    const auto kind = MiniGameKindOfGameType(GameTypeCode(id));
    if (!kind) return std::nullopt;
    // The last two decimal digits of the identifier's value are the variant index: a value ending
    // in 03 gives variant 3.
    LevelData record(*kind, static_cast<int>(id) % 100);
    record._levelName = std::string(ToString(id));
    record._levelID = id;
    return record;
}

// The first appearance fixes a record's place. With a built-in order of 1, 2, 1 and a configured
// order of 3, 2 the pool is 1, 2, 3, provided all three have a kind; identifiers without one are
// skipped.
std::vector<LevelData> MakeDefaultLevelPool() {
    std::vector<LevelData> pool;
    const auto add = [&pool](const std::vector<LevelIDs>& order) {
        for (LevelIDs id : order) {
            const bool known =
                std::any_of(pool.begin(), pool.end(), [id](const LevelData& r) { return r.LevelID() == id; });
            if (known) continue;
            if (auto record = MakeLevelRecord(id)) pool.push_back(std::move(*record));
        }
    };
    add(defaults::LevelOrder());
    add(GameConfig::LevelOrder());
    return pool;
}

std::vector<MiniGameTypes> KindsOf(const std::vector<LevelData>& pool) {
    std::vector<MiniGameTypes> kinds;
    for (const LevelData& record : pool) kinds.push_back(record.MiniGameType());
    // std::unique drops only neighbouring duplicates, so the kinds have to be sorted first.
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    return kinds;
}

}  // namespace game
