// The glass-cleaning mini-game in the whole game, played by its scripted player through the input
// and event systems only: two levels of the kind in a row play the one window to its end, each
// banks 200 and writes "GD_LevelComplete", and the next level loads; the bought bottle is tapped in
// the strip and plays a level; a front offer opens before play and a decline starts the level.

#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/time/Time.h"
#include "minigames/glasscleaning/GlassCleaningScene.h"
#include "tests/minigames/glasscleaning/GlassGame.h"
#include "tests/support/minigames/GlassCleaningPlayer.h"
#include "ui/manager/PopupTypes.h"
#include "ui/manager/UIManager.h"

namespace game::test {
namespace {

TEST(GlassCleaningEndToEnd, TwoLevelsOfTheKindPlayTheWindowToItsEndAndTheNextLevelLoads) {
    GlassGame game({.order = {LevelIDs::Da, LevelIDs::Dc, LevelIDs::Ga}});
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(game->RunUntilLevelStarted(index));
        // The previous level's end popup closes as the new level comes in.
        ASSERT_TRUE(game->RunUntil([] { return UIManager::ActivePopupType() != PopupTypes::LevelEndPopup; }));
        ASSERT_EQ(GameTestWorld::CurrentMiniGame()->GameType(), MiniGameTypes::GlassCleaning);
        GlassCleaningPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
        EXPECT_GT(player.Targets(), 20);
        EXPECT_EQ(GameDataManager::Score(), 200 * (index + 1));
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), static_cast<std::size_t>(index + 1));
        EXPECT_EQ(complete.back()["parameters"]["LevelTag"], index == 0 ? "Da" : "Dc");
    }
    ASSERT_TRUE(game->RunUntilLevelStarted(2));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Ga);
}

TEST(GlassCleaningEndToEnd, TheBoughtBottleIsTappedInTheStripAndPlaysTheLevel) {
    constexpr int kMoney = 500;
    GlassGame game({.order = {LevelIDs::Da, LevelIDs::Db}, .levelIndex = 1, .money = kMoney});
    ASSERT_TRUE(game.TapStripVariant(GlassGame::Manager(), "GlassCanvas", 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - glasscleaning::kBoughtToolPrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::GlassCleaning, 1),
              ItemStatus::Selected);
    engine::Transform* bottle = GlassGame::Holder().transform().Find("SprayBottle/Content/Turn/Tilt/Bottle_1");
    ASSERT_NE(bottle, nullptr);
    EXPECT_TRUE(bottle->gameObject().ActiveSelf());

    GlassCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - glasscleaning::kBoughtToolPrice + 200);
}

TEST(GlassCleaningEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    GlassGame game({.order = {LevelIDs::Ea, LevelIDs::Db}, .levelIndex = 1, .frontOffers = {0, 1}});
    ASSERT_NE(SeededGame::ShownOffer(GlassGame::Manager()), nullptr);
    ASSERT_TRUE(game.DeclineShownOffer(GlassGame::Manager()));

    GlassCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
    EXPECT_EQ(GameDataManager::Score(), 200);
}

}  // namespace
}  // namespace game::test
