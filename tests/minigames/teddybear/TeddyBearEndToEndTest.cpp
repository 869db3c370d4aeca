#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "minigames/teddybear/TeddyBearMinigameManager.h"
#include "minigames/teddybear/TeddyBearScene.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/SeededGame.h"
#include "tests/support/minigames/TeddyBearPlayer.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {
namespace {

using teddybear::TeddyBearMinigameManager;

std::vector<int> ShownSuckers() {
    std::vector<int> shown;
    const auto& models = SeededGame::Current<TeddyBearMinigameManager>().CurrentLevel()->ReplaceableObjects;
    for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

// Each toy, sucked clean by a player sweeping over it: 220 is banked once, the level-complete
// event is written and the next level starts.
TEST(TeddyBearEndToEnd, EveryToyIsCleanedToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Ma, LevelIDs::Mb, LevelIDs::Mc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::TeddyBear, {.order = {id, LevelIDs::Na}});
        TeddyBearPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, TeddyBearMinigameManager::kFinishScore, LevelIDs::Na);
        EXPECT_GT(player.Passed(), 0u);
    }
}

// On a later level the strip offers the bought sucker: tapped with enough money it is bought and
// shown, and the toy is cleaned with it.
TEST(TeddyBearEndToEnd, TheBoughtSuckerIsTappedInTheStripAndCleansTheToy) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::TeddyBear, {.order = {LevelIDs::Na, LevelIDs::Ma}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_EQ(ShownSuckers(), std::vector<int>{0});
    ASSERT_TRUE(game.TapStripVariant(SeededGame::Current<TeddyBearMinigameManager>(), teddybear::kCanvasName, 1));
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::TeddyBear, 1), ItemStatus::Selected);
    EXPECT_EQ(ShownSuckers(), std::vector<int>{1});

    TeddyBearPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - teddybear::kBoughtToolPrice + TeddyBearMinigameManager::kFinishScore);
}

// A level whose place asks for a front offer opens it with the game frozen; "no thanks" starts
// the level with the free sucker, and the toy is cleaned to the end.
TEST(TeddyBearEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    SeededGame game(MiniGameTypes::TeddyBear,
                    {.order = {LevelIDs::Ea, LevelIDs::Ma}, .levelIndex = 1, .frontOffers = {0, 1}});
    game->Step(2);
    ASSERT_TRUE(game.DeclineShownOffer(SeededGame::Current<TeddyBearMinigameManager>()));
    EXPECT_EQ(ShownSuckers(), std::vector<int>{0});
    TeddyBearPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), TeddyBearMinigameManager::kFinishScore);
}

}  // namespace
}  // namespace game::test
