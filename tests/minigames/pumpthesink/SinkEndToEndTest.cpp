#include <gtest/gtest.h>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "minigames/pumpthesink/PumpTheSinkScene.h"
#include "tests/minigames/pumpthesink/SinkGame.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/PumpTheSinkPlayer.h"

namespace game::test {
namespace {

// The sink level, played by rubbing the screen: three strokes clear it, 70 is banked, the
// level-complete event is written and the next level starts.
TEST(PumpTheSinkEndToEnd, RubbingPumpsTheSinkClearAndTheNextLevelLoads) {
    SinkGame game;
    PumpTheSinkPlayer player;
    ExpectPlayedToTheNextLevel(*game, player, "Ja", 70, LevelIDs::Ea);
    EXPECT_GE(player.Rubs(), 1);
}

// On a later level the strip offers the bought plunger: a tap with enough money buys it, it
// enters the sink and pumps the level clear.
TEST(PumpTheSinkEndToEnd, TheBoughtPlungerIsTappedInTheStripAndPumpsTheLevel) {
    constexpr int kMoney = 400;
    SinkGame game({.order = {LevelIDs::Ea, LevelIDs::Ja}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_TRUE(SinkGame::PlungerOf(0).gameObject().ActiveSelf());
    ASSERT_TRUE(game.TapStripVariant(SinkGame::Manager(), pumpthesink::kSinkCanvasName, 1));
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
    ASSERT_NE(SeededGame::ShownOffer(SinkGame::Manager()), nullptr);
    EXPECT_FALSE(SinkGame::Manager().CurrentPlunger());  // no plunger enters behind the offer
    ASSERT_TRUE(game.DeclineShownOffer(SinkGame::Manager()));
    EXPECT_EQ(SinkGame::Manager().CurrentPlunger().Get(), &SinkGame::PlungerOf(0));

    PumpTheSinkPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 30.0));
    EXPECT_EQ(GameDataManager::Score(), 70);
}

}  // namespace
}  // namespace game::test
