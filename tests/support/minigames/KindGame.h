#pragma once
// The whole game playing one kind of mini-game, for that kind's tests: a fresh data directory
// seeded as SeedToolGame does (level order, saved level index, money, the kind's stored tool
// statuses, front offers), a typed look at the running manager, and the steps of a player that
// its end-to-end tests share.
//
//     KindGame<SteeringWheelMinigameManager> game(MiniGameTypes::SteerWheelClean,
//                                                 {.order = {LevelIDs::Ra, LevelIDs::Rb}});
//     game->Step(2);
//     auto& manager = decltype(game)::Running();

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"

namespace game::test {

template <class Manager>
class KindGame {
public:
    KindGame(MiniGameTypes kind, const ToolGameStart& start)
        : world(std::make_unique<GameTestWorld>(dir.Path(), SeedToolGame(kind, start))) {}

    GameTestWorld& operator*() { return *world; }
    GameTestWorld* operator->() { return world.get(); }

    static Manager& Running() {
        auto* manager = dynamic_cast<Manager*>(GameTestWorld::CurrentMiniGame().Get());
        if (!manager) throw std::logic_error("the mini-game under test is not running");
        return *manager;
    }

    TempDataDirectory dir;
    std::unique_ptr<GameTestWorld> world;
};

// A tap in the middle of the on-screen element `element` (a RectTransform's object), as a
// player taps a button.
inline void TapElement(GameTestWorld& game, engine::Transform& element) {
    const auto corners = engine::RectTransform::Require(element.gameObject()).WorldCorners();
    game.Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
}

}  // namespace game::test
