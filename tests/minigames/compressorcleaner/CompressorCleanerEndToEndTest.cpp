#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/time/Time.h"
#include "minigames/compressorcleaner/CompressorCleanerScene.h"
#include "tests/minigames/compressorcleaner/CompressorGame.h"
#include "tests/support/minigames/CompressorCleanerPlayer.h"

namespace game::test {
namespace {

// The nozzle model of variant `index` is shown, the others hidden.
bool ShowsNozzle(int index) {
    const auto& tools = Compressor::Level().Tools();
    for (int i = 0; i < 3; ++i)
        if (tools[static_cast<std::size_t>(i)]->gameObject().ActiveSelf() != (i == index)) return false;
    return true;
}

// Each level variant, blown clean by dragging the nozzle over the dust: 200 is banked, the
// level-complete event is written, and the next level starts.
TEST(CompressorCleanerEndToEnd, EveryLevelVariantPlaysToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Ya, LevelIDs::Yb, LevelIDs::Yc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::CompressorCleaner, {.order = {id, LevelIDs::Na}});
        CompressorCleanerPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 120.0));
        EXPECT_EQ(player.DirtLeft(), 0);
        EXPECT_EQ(GameDataManager::Score(), 200);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
    }
}

// On a later level the strip offers the bought nozzle once the nozzle is in: a tap on its button
// with enough money buys it, the nozzle changes, and the level is played with it.
TEST(CompressorCleanerEndToEnd, TheBoughtNozzleIsTappedInTheStripAndPlaysTheLevel) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::CompressorCleaner,
                    {.order = {LevelIDs::Na, LevelIDs::Yb}, .levelIndex = 1, .money = kMoney});
    game->StepSeconds(2.5);
    ASSERT_TRUE(ShowsNozzle(0));
    ASSERT_TRUE(game.TapStripVariant(Compressor::Manager(), compressorcleaner::kCompressorCanvasName, 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - compressorcleaner::kBoughtNozzlePrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::CompressorCleaner, 1),
              ItemStatus::Selected);
    EXPECT_TRUE(ShowsNozzle(1));

    CompressorCleanerPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 120.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - compressorcleaner::kBoughtNozzlePrice + 200);
}

// A level whose place in the order asks for an offer opens it before play, with the game standing
// still; "no thanks" starts the level with the free nozzle, and it plays to its end.
TEST(CompressorCleanerEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    SeededGame game(MiniGameTypes::CompressorCleaner,
                    {.order = {LevelIDs::Ea, LevelIDs::Ya}, .levelIndex = 1, .frontOffers = {0, 1}});
    game->Step(2);
    ASSERT_TRUE(game.DeclineShownOffer(Compressor::Manager()));
    game->StepSeconds(2.5);
    EXPECT_TRUE(ShowsNozzle(0));

    CompressorCleanerPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 120.0));
    EXPECT_EQ(GameDataManager::Score(), 200);
}

}  // namespace
}  // namespace game::test
