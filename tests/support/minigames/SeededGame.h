#pragma once
// The whole game on a fresh data directory seeded as a tool game's tests start it (the level
// order, the saved level index, the money, the stored tool statuses, the front offer order), with
// the read-backs and gestures those tests share.
//
//     SeededGame game(MiniGameTypes::RollAndClean, {.order = {LevelIDs::Ca, LevelIDs::Cb}});
//     auto& manager = SeededGame::Current<rollandclean::RollAndCleanMiniGameManager>();

#include <memory>
#include <stdexcept>
#include <string>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"
#include "tests/support/minigames/ShownOffer.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {

// The seeded start (tests/support/game/ToolGameStart.h).
using SeededStart = ToolGameStart;

class SeededGame {
public:
    SeededGame(MiniGameTypes kind, const SeededStart& start) {
        world = std::make_unique<GameTestWorld>(dir.Path(), SeedToolGame(kind, start));
    }

    GameTestWorld& operator*() { return *world; }
    GameTestWorld* operator->() { return world.get(); }

    // The running mini-game as its manager type; throws when another one runs.
    template <class Manager>
    static Manager& Current() {
        auto* manager = dynamic_cast<Manager*>(GameTestWorld::CurrentMiniGame().Get());
        if (!manager) throw std::logic_error("the expected mini-game is not running");
        return *manager;
    }

    // Taps the middle of a UI element, as a finger does.
    void TapElement(const engine::Transform& element) { test::TapElement(*world, element); }

    // Taps the tool strip's button of `variant` on the mini-game's canvas `canvasName`, then waits
    // out the strip's pop and the swap. False when the strip has no such button.
    bool TapStripVariant(const MiniGameManager& manager, const std::string& canvasName, int variant) {
        engine::Transform* face =
            manager.transform().Find(canvasName + "/ToolSet/Column/Variant" + std::to_string(variant) + "/Face");
        if (!face) return false;
        TapElement(*face);
        world->StepSeconds(1.2);
        return true;
    }

    // Lets the front offer shown over the mini-game open, taps its "no thanks" and waits until it
    // has closed. False when no offer shows, the game was not frozen under it, or it did not close.
    bool DeclineShownOffer(const MiniGameManager& manager) { return test::DeclineShownOffer(*world, manager); }

    // The rewarded offer shown over the mini-game, or null.
    static RewardedPopupBase* ShownOffer(const MiniGameManager& manager) { return test::ShownOffer(manager); }

    TempDataDirectory dir;
    std::unique_ptr<GameTestWorld> world;
};

}  // namespace game::test
