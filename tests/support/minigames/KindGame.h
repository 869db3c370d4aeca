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

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/data/GameDataManager.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/offers/RewardedPopupBase.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"
#include "tests/support/minigames/MiniGamePlayer.h"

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

// Taps the bought variant's button in the tool strip on the mini-game's canvas `canvasName` and
// waits for the swap; false when the strip has no such button.
inline bool TapBoughtTool(GameTestWorld& game, MiniGameManager& manager, const std::string& canvasName) {
    engine::Transform* face = manager.transform().Find(canvasName + "/ToolSet/Column/Variant1/Face");
    if (!face) return false;
    TapElement(game, *face);
    game.StepSeconds(1.2);  // the strip's pop, then the swap
    return true;
}

// Plays the running level with `player` to its end and checks what the level flow keeps of it:
// `score` banked, one "GD_LevelComplete" of level 1 tagged `tag`, and the level `next` started.
inline void ExpectPlayedToTheNextLevel(GameTestWorld& game, MiniGamePlayer& player, const std::string& tag,
                                       int score, LevelIDs next) {
    ASSERT_TRUE(PlayUntilLevelEnd(game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), score);
    const auto complete = game.AnalyticsEvents("GD_LevelComplete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["parameters"]["LevelNumber"], 1);
    EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
    ASSERT_TRUE(game.RunUntilLevelStarted(1));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), next);
}

// The front offer showing over the mini-game, or null.
inline RewardedPopupBase* ShownFrontOffer(MiniGameManager& manager) {
    for (auto* offer : manager.gameObject().GetComponentsInChildren<RewardedPopupBase>(true))
        if (offer->gameObject().ActiveInHierarchy()) return offer;
    return nullptr;
}

// Lets the offer open, taps "No thanks" and runs until it has closed; false if it does not.
inline bool DeclineFrontOffer(GameTestWorld& game, RewardedPopupBase& offer) {
    game.StepSeconds(1.0);  // the offer's opening
    engine::Transform* noThanks = offer.transform().Find("Body/NoThanksButton");
    if (!noThanks) return false;
    TapElement(game, *noThanks);
    return game.RunUntil([&offer] { return !offer.gameObject().ActiveInHierarchy(); }, 5.0);
}

}  // namespace game::test
