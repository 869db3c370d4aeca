#pragma once
// The whole game playing the tyre-cleaning mini-game, for its tests: a fresh data directory seeded
// with a level order, the saved level index, money and the stored tool statuses, and read-back
// helpers (the running manager, its game play, the guns shown).

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/data/GameData.h"
#include "core/tools/ItemStatus.h"
#include "engine/storage/PlayerPrefs.h"
#include "minigames/tyrecleaning/TierCleaningGamePlay.h"
#include "minigames/tyrecleaning/TierCleaningMiniGameManager.h"
#include "tests/support/game/ToolGameStart.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {

// The order defaults to Ga, Gb.
using TyreStart = ToolGameStart;

class TyreGame : public SeededGame {
public:
    explicit TyreGame(const TyreStart& start = {})
        : SeededGame(MiniGameTypes::TyreCleaning, WithDefaultOrder(start, {LevelIDs::Ga, LevelIDs::Gb})) {
        world->Step(2);
    }

    static tyrecleaning::TierCleaningMiniGameManager& Manager() { return Current<tyrecleaning::TierCleaningMiniGameManager>(); }
    static tyrecleaning::TierCleaningGamePlay& Play() {
        auto* play = Manager().CurrentGamePlay().Get();
        if (!play) throw std::logic_error("no game play");
        return *play;
    }
    static tyrecleaning::TierCleaningHoseController& Holder() { return *Play().Hose(); }
    // The tool variants whose guns are shown (the foam hose's).
    static std::vector<int> ShownGuns() {
        std::vector<int> shown;
        const std::array<const std::vector<engine::Ref<engine::Transform>>*, 3> items{
            &Play().Items0, &Play().Items1, &Play().Items2};
        for (int v = 0; v < 3; ++v)
            if (!items[v]->empty() && items[v]->front()->gameObject().ActiveSelf()) shown.push_back(v);
        return shown;
    }

};

}  // namespace game::test
