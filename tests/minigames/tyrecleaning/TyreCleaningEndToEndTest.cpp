// The tyre-cleaning mini-game in the whole game, played by its scripted player through the input
// and event systems only: every level variant is foamed and rinsed to its end, banks 200, writes
// "GD_LevelComplete" and the next level loads; the bought gun is tapped in the strip and plays a
// level; a front offer opens before play and a decline starts the level with the free gun.

#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/time/Time.h"
#include "minigames/tyrecleaning/TyreCleaningScene.h"
#include "tests/minigames/tyrecleaning/TyreGame.h"
#include "tests/support/minigames/TyreCleaningPlayer.h"

namespace game::test {
namespace {

TEST(TyreCleaningEndToEnd, EveryLevelVariantIsFoamedAndRinsedToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Ga, LevelIDs::Gb, LevelIDs::Gc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        TyreGame game({.order = {id, LevelIDs::Ga}});
        ASSERT_EQ(GameTestWorld::CurrentMiniGame()->GameType(), MiniGameTypes::TyreCleaning);

        TyreCleaningPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
        EXPECT_GT(player.Targets(), 20) << "the tyre was worked spot by spot";
        EXPECT_EQ(GameDataManager::Score(), 200);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelNumber"], 1);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);

        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Ga);
        EXPECT_EQ(TyreGame::Play().CurrentStageIndex(), 0);
    }
}

TEST(TyreCleaningEndToEnd, TheBoughtGunIsTappedInTheStripAndPlaysTheLevel) {
    constexpr int kMoney = 500;
    TyreGame game({.order = {LevelIDs::Ga, LevelIDs::Gb}, .levelIndex = 1, .money = kMoney});
    ASSERT_EQ(TyreGame::ShownGuns(), std::vector<int>{0});
    ASSERT_TRUE(game.TapStripVariant(TyreGame::Manager(), "TyreCanvas", 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - tyrecleaning::kBoughtToolPrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::TyreCleaning, 1),
              ItemStatus::Selected);
    EXPECT_EQ(TyreGame::ShownGuns(), std::vector<int>{1});

    TyreCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - tyrecleaning::kBoughtToolPrice + 200);
}

TEST(TyreCleaningEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    TyreGame game({.order = {LevelIDs::Ea, LevelIDs::Gc}, .levelIndex = 1, .frontOffers = {0, 1}});
    ASSERT_NE(SeededGame::ShownOffer(TyreGame::Manager()), nullptr);
    ASSERT_TRUE(game.DeclineShownOffer(TyreGame::Manager()));
    EXPECT_EQ(TyreGame::ShownGuns(), std::vector<int>{0});

    TyreCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
    EXPECT_EQ(GameDataManager::Score(), 200);
}

}  // namespace
}  // namespace game::test
