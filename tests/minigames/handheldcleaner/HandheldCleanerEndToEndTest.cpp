#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "minigames/handheldcleaner/HandheldCleanerScene.h"
#include "minigames/shared/toolset/ToolSetUi.h"
#include "tests/minigames/handheldcleaner/HandheldGame.h"
#include "tests/support/minigames/HandheldCleanerPlayer.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {
namespace {

// Each level variant, played to its end by dragging the vacuum over the items: 150 is banked,
// the level-complete event is written, and the next level starts.
TEST(HandheldCleanerEndToEnd, EveryLevelVariantPlaysToItsEndAndTheNextLevelLoads) {
    struct Case {
        LevelIDs id;
        int items;
    };
    for (const Case c : {Case{LevelIDs::Na, 12}, Case{LevelIDs::Nb, 16}, Case{LevelIDs::Nc, 20}}) {
        const std::string tag(ToString(c.id));
        SCOPED_TRACE(tag);
        HandheldGame game({.order = {c.id, LevelIDs::Na}});
        ASSERT_EQ(HandheldGame::Manager().TotalCollectable(), c.items);

        HandheldCleanerPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
        EXPECT_EQ(player.ItemsLeft(), 0);
        EXPECT_EQ(GameDataManager::Score(), 150);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelNumber"], 1);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);

        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
        EXPECT_EQ(HandheldGame::Manager().Collected(), 0);
    }
}

// On a later level the strip offers the bought tool: a tap on its button with enough money buys
// it, the bought tool takes over, and the level is played with it.
TEST(HandheldCleanerEndToEnd, TheBoughtToolIsTappedInTheStripAndPlaysTheLevel) {
    constexpr int kMoney = 500;
    HandheldGame game({.order = {LevelIDs::Na, LevelIDs::Nb}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_EQ(HandheldGame::ShownTools(), std::vector<int>{0});

    engine::Transform* face =
        HandheldGame::Manager().transform().Find("HandheldCanvas/ToolSet/Column/Variant1/Face");
    ASSERT_NE(face, nullptr);
    const auto corners = engine::RectTransform::Require(face->gameObject()).WorldCorners();
    game->Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    game->StepSeconds(1.2);  // the strip's pop, then the swap
    EXPECT_EQ(GameDataManager::Score(), kMoney - handheldcleaner::kBoughtToolPrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::HandheldCleaner, 1),
              ItemStatus::Selected);
    EXPECT_EQ(HandheldGame::ShownTools(), std::vector<int>{1});

    HandheldCleanerPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - handheldcleaner::kBoughtToolPrice + 150);
    EXPECT_EQ(game->AnalyticsEvents("GD_LevelComplete").size(), 1u);
}

// A level whose place in the order asks for the item offer opens it before play, with the game
// standing still; "no thanks" lets the level start with the free vacuum, and it plays to its end.
TEST(HandheldCleanerEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [] {
        GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::Na});
        GameConfig::SetFrontMicroGameOrder({0, 1});
        engine::PlayerPrefs::SetInt(GameData::LEVELKEY, 1);
    });
    game.Step(2);
    RewardedPopupBase* offer = nullptr;
    for (auto* candidate :
         HandheldGame::Manager().gameObject().GetComponentsInChildren<RewardedPopupBase>(true))
        if (candidate->gameObject().ActiveInHierarchy()) offer = candidate;
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->PopupType(), RewardedPopupBase::RewardedPopupType::Sashimi);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    game.StepSeconds(1.0);  // the offer's opening
    engine::Transform* noThanks = offer->transform().Find("Body/NoThanksButton");
    ASSERT_NE(noThanks, nullptr);
    const auto corners = engine::RectTransform::Require(noThanks->gameObject()).WorldCorners();
    game.Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    ASSERT_TRUE(game.RunUntil([offer] { return !offer->gameObject().ActiveInHierarchy(); }, 5.0));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(HandheldGame::ShownTools(), std::vector<int>{0});

    HandheldCleanerPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), 150);
}

}  // namespace
}  // namespace game::test
