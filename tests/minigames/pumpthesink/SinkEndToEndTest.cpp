#include <gtest/gtest.h>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/time/Time.h"
#include "minigames/pumpthesink/PumpTheSinkScene.h"
#include "tests/minigames/pumpthesink/SinkGame.h"
#include "tests/support/minigames/PumpTheSinkPlayer.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {
namespace {

// The sink level, played by rubbing the screen: three strokes clear it, 70 is banked, the
// level-complete event is written and the next level starts.
TEST(PumpTheSinkEndToEnd, RubbingPumpsTheSinkClearAndTheNextLevelLoads) {
    SinkGame game;
    PumpTheSinkPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 30.0));
    EXPECT_GE(player.Rubs(), 1);
    EXPECT_EQ(GameDataManager::Score(), 70);
    const auto complete = game->AnalyticsEvents("GD_LevelComplete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["parameters"]["LevelNumber"], 1);
    EXPECT_EQ(complete[0]["parameters"]["LevelTag"], "Ja");
    ASSERT_TRUE(game->RunUntilLevelStarted(1));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Ea);
}

// On a later level the strip offers the bought plunger: a tap with enough money buys it, it
// enters the sink and pumps the level clear.
TEST(PumpTheSinkEndToEnd, TheBoughtPlungerIsTappedInTheStripAndPumpsTheLevel) {
    constexpr int kMoney = 400;
    SinkGame game({.order = {LevelIDs::Ea, LevelIDs::Ja}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_TRUE(SinkGame::PlungerOf(0).gameObject().ActiveSelf());
    game.TapCanvas("ToolSet/Column/Variant1/Face");
    game->StepSeconds(1.2);
    EXPECT_EQ(GameDataManager::Score(), kMoney - pumpthesink::kBoughtPlungerPrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetSelectedItem(MiniGameTypes::PumpTheSink), 1);
    EXPECT_EQ(SinkGame::Manager().CurrentPlunger().Get(), &SinkGame::PlungerOf(1));
    EXPECT_FALSE(SinkGame::PlungerOf(0).gameObject().ActiveSelf());

    PumpTheSinkPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 30.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - pumpthesink::kBoughtPlungerPrice + 70);
    EXPECT_EQ(game->AnalyticsEvents("GD_LevelComplete").size(), 1u);
}

// A level whose place in the order asks for the item offer opens it before play with the game
// standing still; "no thanks" lets the free plunger enter, and the level plays to its end.
TEST(PumpTheSinkEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    SinkGame game({.order = {LevelIDs::Ea, LevelIDs::Ja}, .levelIndex = 1, .frontOffers = {0, 1}});
    game->Step(2);
    RewardedPopupBase* offer = nullptr;
    for (auto* candidate : SinkGame::Manager().gameObject().GetComponentsInChildren<RewardedPopupBase>(true))
        if (candidate->gameObject().ActiveInHierarchy()) offer = candidate;
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(SinkGame::Manager().CurrentPlunger());  // no plunger enters behind the offer

    game->StepSeconds(1.0);
    engine::Transform* noThanks = offer->transform().Find("Body/NoThanksButton");
    ASSERT_NE(noThanks, nullptr);
    const auto corners = engine::RectTransform::Require(noThanks->gameObject()).WorldCorners();
    game->Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    ASSERT_TRUE(game->RunUntil([offer] { return !offer->gameObject().ActiveInHierarchy(); }, 5.0));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(SinkGame::Manager().CurrentPlunger().Get(), &SinkGame::PlungerOf(0));

    PumpTheSinkPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 30.0));
    EXPECT_EQ(GameDataManager::Score(), 70);
}

}  // namespace
}  // namespace game::test
