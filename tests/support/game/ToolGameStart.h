#pragma once
// How the tests of a mini-game with a tool picker start the whole game: the level order, the saved
// level index, the primary money, the stored statuses of the kind's three tool variants and, when
// given, the front offer order. SeedToolGame makes the GameTestWorld's beforeScene step of it:
//
//     GameTestWorld game(dir.Path(), SeedToolGame(MiniGameTypes::PumpTheSink, {.order = {Ja}, .money = 300}));

#include <array>
#include <functional>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/data/GameData.h"
#include "core/tools/ItemStatus.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/game/StoredTools.h"

namespace game::test {

struct ToolGameStart {
    std::vector<LevelIDs> order{};  // empty: the test helper's own default order
    int levelIndex = 0;
    int money = 0;
    std::array<ItemStatus, 3> tools{ItemStatus::Selected, ItemStatus::Lock, ItemStatus::Lock};
    std::vector<int> frontOffers{};  // empty: the built-in front offer order
};

inline std::function<void()> SeedToolGame(MiniGameTypes kind, const ToolGameStart& start) {
    return [kind, start] {
        GameConfig::SetLevelOrder(start.order);
        engine::PlayerPrefs::SetInt(GameData::LEVELKEY, start.levelIndex);
        engine::PlayerPrefs::SetInt(GameData::SCOREKEY, start.money);
        SeedStoredTools(kind, start.tools);
        if (!start.frontOffers.empty()) GameConfig::SetFrontMicroGameOrder(start.frontOffers);
    };
}

// `start` with `order` when it names none.
inline ToolGameStart WithDefaultOrder(ToolGameStart start, std::vector<LevelIDs> order) {
    if (start.order.empty()) start.order = std::move(order);
    return start;
}

}  // namespace game::test
