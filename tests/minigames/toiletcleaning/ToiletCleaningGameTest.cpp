// The toilet-cleaning mini-game in the whole game: the switch from the cleaner bottle to the brush,
// the finish (the "Outro" state, +100 once, the end 3 s later), the skins of the stored tool, and each level of the kind played to its end through touches by
// the scripted player, with the bought tool and behind a front offer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "minigames/toiletcleaning/GlimmexController.h"
#include "minigames/toiletcleaning/ToiletBrushController.h"
#include "minigames/toiletcleaning/ToiletCleaningMiniGameManager.h"
#include "minigames/toiletcleaning/ToiletCleaningScene.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/SeededGame.h"
#include "tests/support/minigames/ToiletCleaningPlayer.h"
#include "ui/FeedbackType.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {
namespace {

using toiletcleaning::GlimmexController;
using toiletcleaning::ToiletBrushController;
using toiletcleaning::ToiletCleaningMiniGameManager;

ToolGameStart Toilet(std::vector<LevelIDs> order, int levelIndex = 0, int money = 0) {
    ToolGameStart start;
    start.order = std::move(order);
    start.levelIndex = levelIndex;
    start.money = money;
    return start;
}

ToiletCleaningMiniGameManager& Manager() { return SeededGame::Current<ToiletCleaningMiniGameManager>(); }

// The variants whose bottle and brush skins both show; -1 marks a pair shown by halves.
std::vector<int> ShownPairs() {
    std::vector<int> shown;
    const auto& tools = Manager().Tools();
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const bool bottle = tools[i].Glimmex && tools[i].Glimmex->ActiveSelf();
        const bool brush = tools[i].Brush && tools[i].Brush->ActiveSelf();
        if (bottle && brush) shown.push_back(static_cast<int>(i));
        if (bottle != brush) shown.push_back(-1);
    }
    return shown;
}

// The cleaner stage done: the bottle leaves, the brush comes over the bowl, the inputs swap, and
// the brush counts only what it scrubs from then on.
TEST(ToiletCleaning, TheDoneBottleHandsOverToTheBrush) {
    SeededGame game(MiniGameTypes::ToiletCleaning, Toilet({LevelIDs::Ba, LevelIDs::Bb}));
    game->Step(2);
    ToiletCleaningMiniGameManager& manager = Manager();
    GlimmexController& glimmex = *manager.Glimmex();
    ToiletBrushController& brush = *manager.Brush();
    EXPECT_FALSE(manager.HideRestartButton()) << "the restart button stays";
    EXPECT_FALSE(manager.IsMultitouchOn());
    ASSERT_FALSE(brush.Enabled());
    ASSERT_TRUE(manager.GlimmexInput()->ActiveSelf());
    ASSERT_FALSE(manager.BrushInput()->ActiveSelf());
    EXPECT_GT(glimmex.Counter->Count(), glimmex.JobDoneState().PaintBias) << "the dirty bowl counts whole";
    EXPECT_EQ(brush.Counter->Count(), 0) << "nothing scrubbed yet";

    glimmex.Counter->SetFixedCount(glimmex.DoneCount);
    game->Step(1);
    EXPECT_TRUE(glimmex.IsStageFinished());
    EXPECT_TRUE(brush.Enabled());
    EXPECT_FALSE(manager.GlimmexInput()->ActiveSelf());
    EXPECT_TRUE(manager.BrushInput()->ActiveSelf());
    game->StepSeconds(0.6);
    EXPECT_NEAR(glimmex.transform().Position().x, 10.0f, 1e-3f);
    const engine::Vector3 at = brush.transform().Position();
    EXPECT_NEAR((at - ToiletBrushController::kActivePosition).Magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(brush.Counter->Count(), 0) << "the bowl as the cleaner left it is the brush's reference";
    EXPECT_FALSE(manager.IsFinishing());
}

// The brush done: "Outro" plays, +100 at once, the end 3 s later; a second request pays nothing.
TEST(ToiletCleaning, TheDoneBrushPaysOnceAndEndsThreeSecondsLater) {
    SeededGame game(MiniGameTypes::ToiletCleaning, Toilet({LevelIDs::Ba, LevelIDs::Bb}));
    game->Step(2);
    ToiletCleaningMiniGameManager& manager = Manager();
    std::vector<int> paid;
    const auto paying = manager.Scored.Subscribe([&paid](int amount, FeedbackType feedback) {
        EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
        paid.push_back(amount);
    });
    manager.Glimmex()->Counter->SetFixedCount(1);
    game->Step(2);
    manager.Brush()->Counter->SetFixedCount(manager.Brush()->DoneCount);
    game->Step(1);
    EXPECT_EQ(paid, std::vector<int>{100});
    EXPECT_TRUE(manager.OutroAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Outro"));
    manager.FinishGame();
    game->StepSeconds(2.9);
    EXPECT_FALSE(manager.IsFinished());
    game->StepSeconds(0.2);
    EXPECT_TRUE(manager.IsFinished());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(paid, std::vector<int>{100});
    EXPECT_EQ(GameDataManager::Score(), 100);
}

// The host runs HandleRewardedObject at activation and again after a front offer closed: each
// time only the stored variant's pair shows, whatever showed before.
TEST(ToiletCleaning, OnlyTheStoredToolsSkinsShowAndAMissingPairFallsBackToPairZero) {
    ToolGameStart start = Toilet({LevelIDs::Ba, LevelIDs::Bb}, 1);
    start.tools = {ItemStatus::Unlock, ItemStatus::Unlock, ItemStatus::Selected};
    SeededGame game(MiniGameTypes::ToiletCleaning, start);
    game->Step(2);
    EXPECT_EQ(ShownPairs(), std::vector<int>{2});
    for (const toiletcleaning::ToolSet& set : Manager().Tools()) {
        set.Glimmex->SetActive(true);
        set.Brush->SetActive(true);
    }
    Manager().HandleRewardedObject();
    EXPECT_EQ(ShownPairs(), std::vector<int>{2});

    // A selected variant the scene has no pair for shows pair 0 whole, with a warning.
    engine::Object::DestroyImmediate(*Manager().Tools()[2].Glimmex);
    engine::log::LogCapture logs;
    Manager().HandleRewardedObject();
    EXPECT_EQ(ShownPairs(), std::vector<int>{0});
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "no object for tool 2"));
}

// Each level of the kind (one layout, any variant index), cleaned by touches: 100 is banked, the
// level-complete event is written, and the next level starts.
TEST(ToiletCleaningEndToEnd, EveryLevelPlaysToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Ba, LevelIDs::Bb}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::ToiletCleaning, Toilet({id, LevelIDs::Na}));
        ToiletCleaningPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, 100, LevelIDs::Na);
        EXPECT_GE(player.BrushPresses(), 1);
    }
}

// On a later level the strip offers the bought tool: a tap on its button buys it, its bottle and
// brush take over, and the toilet is cleaned with them.
TEST(ToiletCleaningEndToEnd, TheBoughtToolIsTappedInTheStripAndCleansTheToilet) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::ToiletCleaning, Toilet({LevelIDs::Ba, LevelIDs::Bb}, 1, kMoney));
    game->Step(2);
    ASSERT_EQ(ShownPairs(), std::vector<int>{0});
    ASSERT_TRUE(game.TapStripVariant(Manager(), toiletcleaning::kCanvasName, 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - toiletcleaning::kBoughtToolPrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::ToiletCleaning, 1),
              ItemStatus::Selected);
    EXPECT_EQ(ShownPairs(), std::vector<int>{1});

    ToiletCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - toiletcleaning::kBoughtToolPrice + 100);
}

// A level the order marks for the item offer opens it before play with the game standing still;
// "no thanks" starts the level with the free tool, which plays to its end.
TEST(ToiletCleaningEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    ToolGameStart start = Toilet({LevelIDs::Ea, LevelIDs::Ba}, 1);
    start.frontOffers = {0, 1};
    SeededGame game(MiniGameTypes::ToiletCleaning, start);
    game->Step(2);
    RewardedPopupBase* offer = SeededGame::ShownOffer(Manager());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->PopupType(), RewardedPopupBase::RewardedPopupType::Sashimi);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(game.DeclineShownOffer(Manager()));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ShownPairs(), std::vector<int>{0});

    ToiletCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), 100);
}

}  // namespace
}  // namespace game::test
