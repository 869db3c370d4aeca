// The steering-wheel mini-game in the whole game: the clean wheel's payout and finish (once, on
// their delays), the cloth model of the stored tool, and each level of the kind played to its
// end through touches by the scripted player, with the bought cloth and behind a front offer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/time/Time.h"
#include "minigames/steerwheelclean/SteerWheelCleanScene.h"
#include "minigames/steerwheelclean/SteeringWheelMinigameManager.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/SeededGame.h"
#include "tests/support/minigames/SteerWheelCleanPlayer.h"
#include "ui/FeedbackType.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {
namespace {

using steerwheelclean::SteeringWheelMinigameManager;

ToolGameStart Wheel(std::vector<LevelIDs> order, int levelIndex = 0, int money = 0) {
    ToolGameStart start;
    start.order = std::move(order);
    start.levelIndex = levelIndex;
    start.money = money;
    return start;
}

std::vector<int> ShownCloths() {
    std::vector<int> shown;
    const auto& tools = SeededGame::Current<SteeringWheelMinigameManager>().Tools;
    for (std::size_t i = 0; i < tools.size(); ++i)
        if (tools[i] && tools[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

// The wheel is clean: 2 s later +140 with the sparkle and the wheel's turn, 3 s after the call the
// finish. A second call (the watch firing again) pays nothing more.
TEST(SteerWheelClean, TheCleanWheelPaysOnceAfterTwoSecondsAndFinishesAfterThree) {
    SeededGame game(MiniGameTypes::SteerWheelClean, Wheel({LevelIDs::Ra, LevelIDs::Rb}));
    game->Step(2);
    SteeringWheelMinigameManager& manager = SeededGame::Current<SteeringWheelMinigameManager>();
    std::vector<int> paid;
    const auto paying = manager.Scored.Subscribe([&paid](int amount, FeedbackType feedback) {
        EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
        paid.push_back(amount);
    });
    ASSERT_FALSE(manager.FinishAnimator->Enabled());

    manager.FinishGame();
    game->StepSeconds(1.0);
    manager.FinishGame();
    game->StepSeconds(0.95);
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(manager.FinishParticle->ActiveSelf());
    game->StepSeconds(0.1);
    EXPECT_EQ(paid, std::vector<int>{140});
    EXPECT_TRUE(manager.FinishParticle->ActiveSelf());
    EXPECT_TRUE(manager.FinishAnimator->Enabled());
    game->StepSeconds(0.9);
    EXPECT_FALSE(manager.IsFinished());
    game->StepSeconds(0.1);
    EXPECT_TRUE(manager.IsFinished());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(paid, std::vector<int>{140});
    EXPECT_EQ(GameDataManager::Score(), 140);
}

TEST(SteerWheelClean, TheStoredClothIsTheOneShown) {
    ToolGameStart start = Wheel({LevelIDs::Ra, LevelIDs::Rb}, 1);
    start.tools = {ItemStatus::Unlock, ItemStatus::Unlock, ItemStatus::Selected};
    SeededGame game(MiniGameTypes::SteerWheelClean, start);
    game->Step(2);
    EXPECT_EQ(ShownCloths(), std::vector<int>{2});
}

// Each level of the kind (one layout, any variant index), wiped clean by touches: 140 is banked,
// the level-complete event is written, and the next level starts.
TEST(SteerWheelCleanEndToEnd, EveryLevelPlaysToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Ra, LevelIDs::Rb, LevelIDs::Rc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::SteerWheelClean, Wheel({id, LevelIDs::Na}));
        SteerWheelCleanPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, 140, LevelIDs::Na);
    }
}

// On a later level the strip offers the bought cloth: a tap on its button buys it, it takes
// over, and the wheel is wiped with it.
TEST(SteerWheelCleanEndToEnd, TheBoughtClothIsTappedInTheStripAndWipesTheWheel) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::SteerWheelClean, Wheel({LevelIDs::Ra, LevelIDs::Rb}, 1, kMoney));
    game->Step(2);
    ASSERT_EQ(ShownCloths(), std::vector<int>{0});
    ASSERT_TRUE(game.TapStripVariant(SeededGame::Current<SteeringWheelMinigameManager>(), "WheelCanvas", 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - steerwheelclean::kBoughtToolPrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::SteerWheelClean, 1),
              ItemStatus::Selected);
    EXPECT_EQ(ShownCloths(), std::vector<int>{1});

    SteerWheelCleanPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - steerwheelclean::kBoughtToolPrice + 140);
}

// A level the order marks for the item offer opens it before play with the game standing still;
// "no thanks" starts the level with the free cloth, which plays to its end.
TEST(SteerWheelCleanEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    ToolGameStart start = Wheel({LevelIDs::Ea, LevelIDs::Ra}, 1);
    start.frontOffers = {0, 1};
    SeededGame game(MiniGameTypes::SteerWheelClean, start);
    game->Step(2);
    RewardedPopupBase* offer = SeededGame::ShownOffer(SeededGame::Current<SteeringWheelMinigameManager>());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->PopupType(), RewardedPopupBase::RewardedPopupType::Sashimi);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(game.DeclineShownOffer(SeededGame::Current<SteeringWheelMinigameManager>()));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ShownCloths(), std::vector<int>{0});

    SteerWheelCleanPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), 140);
}

}  // namespace
}  // namespace game::test
