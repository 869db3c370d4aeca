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
#include "engine/ui/RectTransform.h"
#include "minigames/tyrecleaning/TyreCleaningScene.h"
#include "tests/minigames/tyrecleaning/TyreGame.h"
#include "tests/support/minigames/TyreCleaningPlayer.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {
namespace {

void TapCentreOf(GameTestWorld& game, engine::Transform& t) {
    const auto corners = engine::RectTransform::Require(t.gameObject()).WorldCorners();
    game.Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
}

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
    engine::Transform* face = TyreGame::Manager().transform().Find("TyreCanvas/ToolSet/Column/Variant1/Face");
    ASSERT_NE(face, nullptr);
    TapCentreOf(*game, *face);
    game->StepSeconds(1.2);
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
    RewardedPopupBase* offer = nullptr;
    for (auto* candidate : TyreGame::Manager().gameObject().GetComponentsInChildren<RewardedPopupBase>(true))
        if (candidate->gameObject().ActiveInHierarchy()) offer = candidate;
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    game->StepSeconds(1.0);
    engine::Transform* noThanks = offer->transform().Find("Body/NoThanksButton");
    ASSERT_NE(noThanks, nullptr);
    TapCentreOf(*game, *noThanks);
    ASSERT_TRUE(game->RunUntil([offer] { return !offer->gameObject().ActiveInHierarchy(); }, 5.0));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(TyreGame::ShownGuns(), std::vector<int>{0});

    TyreCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
    EXPECT_EQ(GameDataManager::Score(), 200);
}

}  // namespace
}  // namespace game::test
