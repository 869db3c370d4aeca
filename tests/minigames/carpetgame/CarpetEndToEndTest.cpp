#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "minigames/carpetgame/CarpetGameScene.h"
#include "tests/minigames/carpetgame/CarpetGame.h"
#include "tests/support/minigames/CarpetGamePlayer.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::test {
namespace {

// The beater model of variant `index` is shown, the others hidden.
bool ShowsBeater(int index) {
    engine::Transform* swing = Carpet::Beater().transform().Find("Swing");
    for (int i = 0; i < 3; ++i)
        if (swing->GetChild(i)->gameObject().ActiveSelf() != (i == index)) return false;
    return true;
}

// Each level variant, beaten clean by tapping its dust spots: 200 is banked, the level-complete
// event is written, and the next level starts.
TEST(CarpetEndToEnd, EveryLevelVariantPlaysToItsEndAndTheNextLevelLoads) {
    struct Case {
        LevelIDs id;
        int hits;
    };
    for (const Case c : {Case{LevelIDs::Ea, 8}, Case{LevelIDs::Eb, 10}, Case{LevelIDs::Ec, 12}}) {
        const std::string tag(ToString(c.id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::CarpetGame, {.order = {c.id, LevelIDs::Na}});
        CarpetGamePlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
        EXPECT_GE(player.Taps(), c.hits);
        EXPECT_EQ(GameDataManager::Score(), 200);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
    }
}

// On a later level the strip offers the bought beater: a tap on its button with enough money buys
// it, the beater changes, and the carpet is beaten with it.
TEST(CarpetEndToEnd, TheBoughtBeaterIsTappedInTheStripAndPlaysTheLevel) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::CarpetGame, {.order = {LevelIDs::Na, LevelIDs::Eb}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_TRUE(ShowsBeater(0));
    ASSERT_TRUE(game.TapStripVariant(Carpet::Manager(), carpetgame::kCarpetCanvasName, 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - carpetgame::kBoughtBeaterPrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::CarpetGame, 1), ItemStatus::Selected);
    EXPECT_TRUE(ShowsBeater(1));
    CarpetGamePlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - carpetgame::kBoughtBeaterPrice + 200);
}

// A level whose place in the order asks for an offer opens it before play; "no thanks" starts the
// level with the free beater, and it plays to its end.
TEST(CarpetEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    SeededGame game(MiniGameTypes::CarpetGame, {.order = {LevelIDs::Na, LevelIDs::Ea}, .levelIndex = 1, .frontOffers = {0, 1}});
    game->Step(2);
    ASSERT_TRUE(game.DeclineShownOffer(Carpet::Manager()));
    EXPECT_TRUE(ShowsBeater(0));
    CarpetGamePlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), 200);
}

}  // namespace
}  // namespace game::test
