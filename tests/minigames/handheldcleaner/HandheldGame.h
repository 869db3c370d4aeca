#pragma once
// The whole game playing the hand-held vacuum mini-game, for its tests: a fresh data directory
// seeded with a level order, the saved level index, money and the stored tool statuses, and
// read-back helpers for what a test checks (the running manager, its level, the tool shown).

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/LevelIDs.h"
#include "minigames/handheldcleaner/HandheldCleanerMinigameManager.h"
#include "minigames/handheldcleaner/HandheldLevelBehaviour.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"

namespace game::test {

// The order defaults to Na, Nb.
using HandheldStart = ToolGameStart;

class HandheldGame {
public:
    explicit HandheldGame(const HandheldStart& start = {}) {
        world = std::make_unique<GameTestWorld>(
            dir.Path(), SeedToolGame(MiniGameTypes::HandheldCleaner,
                                     WithDefaultOrder(start, {LevelIDs::Na, LevelIDs::Nb})));
    }

    GameTestWorld& operator*() { return *world; }
    GameTestWorld* operator->() { return world.get(); }

    static handheldcleaner::HandheldCleanerMinigameManager& Manager() {
        auto* manager = dynamic_cast<handheldcleaner::HandheldCleanerMinigameManager*>(
            GameTestWorld::CurrentMiniGame().Get());
        if (!manager) throw std::logic_error("the hand-held vacuum mini-game is not running");
        return *manager;
    }
    static handheldcleaner::HandheldLevelBehaviour& Level() {
        auto* level = Manager().CurrentLevel().Get();
        if (!level) throw std::logic_error("no level object");
        return *level;
    }
    // The indices of the level's tools that are shown.
    static std::vector<int> ShownTools() {
        std::vector<int> shown;
        const auto& tools = Level().Tools;
        for (std::size_t i = 0; i < tools.size(); ++i)
            if (tools[i] && tools[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // A named object of the shown tool.
    static engine::GameObject& ToolPart(const std::string& name) {
        for (const auto& tool : Level().Tools) {
            if (!tool || !tool->ActiveSelf()) continue;
            for (engine::Transform* t : tool->GetComponentsInChildren<engine::Transform>(true))
                if (t->gameObject().Name() == name) return t->gameObject();
        }
        throw std::logic_error("no shown tool part " + name);
    }

    TempDataDirectory dir;
    std::unique_ptr<GameTestWorld> world;
};

}  // namespace game::test
