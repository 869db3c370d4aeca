// The dish-brushing mini-game in the whole game, through touches: the brush takes the finger only
// once the dish is in place, its drag-event clean test (the threshold, a counter not counted yet),
// the haptics by the count's parity, the cleaning sequence with its one payout, and each level
// played to its end by the scripted player, with the bought brush and behind a front offer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/time/Time.h"
#include "minigames/brushingdishes/BrushController.h"
#include "minigames/brushingdishes/BrushingDishesLevelManager.h"
#include "minigames/brushingdishes/BrushingDishesMinigameManager.h"
#include "minigames/brushingdishes/BrushingDishesScene.h"
#include "minigames/brushingdishes/DishBehaviour.h"
#include "tests/support/minigames/BrushingDishesPlayer.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/SeededGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using brushingdishes::BrushController;
using brushingdishes::BrushingDishesLevelManager;
using brushingdishes::BrushingDishesMinigameManager;
using engine::HapticCall;
using engine::Vector2;
using Preset = engine::HapticPatterns::PresetType;

ToolGameStart Dishes(std::vector<LevelIDs> order, int levelIndex = 0, int money = 0) {
    ToolGameStart start;
    start.order = std::move(order);
    start.levelIndex = levelIndex;
    start.money = money;
    return start;
}

BrushingDishesLevelManager& Level() { return *SeededGame::Current<BrushingDishesMinigameManager>().CurrentLevel(); }
BrushController& Brush() { return *Level().BrushController; }

std::vector<int> ShownBrushes() {
    std::vector<int> shown;
    for (std::size_t i = 0; i < Level().Tools.size(); ++i)
        if (Level().Tools[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

// One drag event of `dx` pixels by a finger already down at `at`.
void DragBy(SeededGame& game, Vector2& at, float dx) {
    at = at + Vector2(dx, 0.0f);
    game->Input().Move(0, at);
    game->Step(2);
}

TEST(BrushingDishes, TheBrushTakesTheFingerOnlyOnceTheDishIsInPlace) {
    SeededGame game(MiniGameTypes::BrushingDishes, Dishes({LevelIDs::Pa, LevelIDs::Pb}));
    game->Step(2);
    Vector2 at(270.0f, 300.0f);
    game->Input().Press(0, at);
    game->Step(2);
    const engine::Vector3 before = Brush().transform().Position();
    DragBy(game, at, 20.0f);
    EXPECT_EQ(Brush().transform().Position().x, before.x) << "the dish is still sliding in";
    EXPECT_FALSE(Brush().PaintObject()->ActiveSelf());

    ASSERT_TRUE(game->RunUntil([] { return Brush().IsSubscribed(); }, 1.0));
    game->Input().Release(0);
    game->Input().Press(0, at);
    game->Step(2);
    EXPECT_TRUE(Brush().PaintObject()->ActiveSelf());
    EXPECT_TRUE(Brush().BrushingEffect()->ActiveSelf());
    DragBy(game, at, -20.0f);
    EXPECT_LT(Brush().transform().Position().x, before.x);
    // The brush moves only on drags: a finger held still leaves it where it is.
    const engine::Vector3 resting = Brush().transform().Position();
    game->StepSeconds(0.3);
    EXPECT_EQ(Brush().transform().Position().x, resting.x);
    game->Input().Release(0);
    game->Step(2);
    EXPECT_FALSE(Brush().BrushingEffect()->ActiveSelf());
    EXPECT_TRUE(Brush().PaintObject()->ActiveSelf()) << "the painter stays on";
}

TEST(BrushingDishes, TheCleanTestRunsOnDragsAndNeverOnACounterNotCountedYet) {
    SeededGame game(MiniGameTypes::BrushingDishes, Dishes({LevelIDs::Pa, LevelIDs::Pb}));
    ASSERT_TRUE(game->RunUntil([] { return Brush().IsSubscribed(); }, 2.0));
    Brush().PaintBias = 65000.0f;
    Vector2 at(270.0f, 300.0f);
    game->Input().Press(0, at);
    game->Step(2);

    Brush().Color->SetPaintable(nullptr);  // reads 0, not counted
    DragBy(game, at, 5.0f);
    EXPECT_FALSE(Brush().IsGameFinished());
    Brush().Color->SetFixedCount(65000);
    DragBy(game, at, 5.0f);
    EXPECT_FALSE(Brush().IsGameFinished());
    Brush().Color->SetFixedCount(64999);
    game->StepSeconds(0.2);
    EXPECT_FALSE(Brush().IsGameFinished()) << "the test waits for the next drag";
    DragBy(game, at, 1.0f);
    EXPECT_TRUE(Brush().IsGameFinished());
    EXPECT_TRUE(Level().Dish->IsCleaned());
    EXPECT_FALSE(Brush().BrushingEffect()->ActiveSelf());
}

// The clean dish: lifted (1 s), 0.4 s later rinsed (dirt hidden, bubbles, shine) and brought
// back, its clean animation's end pays 160 once and the game finishes 0.3 s later.
TEST(BrushingDishes, TheCleanDishIsRinsedAndItsAnimationEndPaysOnce) {
    SeededGame game(MiniGameTypes::BrushingDishes, Dishes({LevelIDs::Pb, LevelIDs::Pa}));
    ASSERT_TRUE(game->RunUntil([] { return Brush().IsSubscribed(); }, 2.0));
    BrushingDishesMinigameManager& manager = SeededGame::Current<BrushingDishesMinigameManager>();
    std::vector<int> paid;
    const auto paying = manager.Scored.Subscribe([&paid](int amount, FeedbackType) { paid.push_back(amount); });
    Vector2 at(270.0f, 300.0f);
    game->Input().Press(0, at);
    Brush().Color->SetFixedCount(10);
    DragBy(game, at, 5.0f);
    ASSERT_TRUE(Brush().IsGameFinished());
    game->StepSeconds(1.3);
    EXPECT_TRUE(Level().Dish->Paintables[0]->ActiveSelf());
    game->StepSeconds(0.2);
    EXPECT_FALSE(Level().Dish->Paintables[0]->ActiveSelf());
    EXPECT_TRUE(Level().Bubbles->ActiveSelf());
    EXPECT_TRUE(Level().DetailCleaner->ActiveSelf());
    EXPECT_TRUE(paid.empty());
    ASSERT_TRUE(game->RunUntil([&paid] { return !paid.empty(); }, 2.0));
    EXPECT_EQ(paid, std::vector<int>{160});
    // A second end of the animation (the level's own entry point) pays nothing more.
    Level().Finished();
    EXPECT_EQ(paid, std::vector<int>{160});
    game->StepSeconds(0.25);
    EXPECT_FALSE(manager.IsFinished());
    game->StepSeconds(0.1);
    EXPECT_TRUE(manager.IsFinished());
}

TEST(BrushingDishes, TheHapticOfADragFollowsTheCountsParity) {
    struct Case {
        int count;
        std::optional<Preset> haptic;
    };
    for (const Case c : {Case{70004, Preset::LightImpact}, Case{70011, Preset::SoftImpact}, Case{70007, std::nullopt},
                         Case{70006, Preset::LightImpact}}) {
        SCOPED_TRACE(c.count);
        SeededGame game(MiniGameTypes::BrushingDishes, Dishes({LevelIDs::Pa, LevelIDs::Pb}));
        ASSERT_TRUE(game->RunUntil([] { return Brush().IsSubscribed(); }, 2.0));
        auto haptics = std::make_shared<engine::RecordingHapticsBackend>();
        engine::Haptics::SetBackend(haptics);
        Vector2 at(270.0f, 300.0f);
        game->Input().Press(0, at);
        game->StepSeconds(0.4);  // the press's own impact and its cooldown
        Brush().Color->SetFixedCount(c.count);
        haptics->Clear();
        DragBy(game, at, 3.0f);
        std::vector<Preset> presets;
        for (const HapticCall& call : haptics->Calls())
            if (call.kind == HapticCall::Kind::Preset) presets.push_back(call.preset);
        EXPECT_EQ(presets, c.haptic ? std::vector<Preset>{*c.haptic} : std::vector<Preset>{});
    }
}

// Each dish (the pot, the plate, and a variant index past the list that wraps to the pot),
// scrubbed clean by touches: 160 is banked, the level-complete event is written, the next level
// starts.
TEST(BrushingDishesEndToEnd, EveryLevelPlaysToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Pa, LevelIDs::Pb, LevelIDs::Pc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::BrushingDishes, Dishes({id, LevelIDs::Na}));
        BrushingDishesPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, 160, LevelIDs::Na);
    }
}

TEST(BrushingDishesEndToEnd, TheBoughtBrushIsTappedInTheStripAndScrubsTheDish) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::BrushingDishes, Dishes({LevelIDs::Pa, LevelIDs::Pb}, 1, kMoney));
    game->Step(2);
    ASSERT_EQ(ShownBrushes(), std::vector<int>{0});
    ASSERT_TRUE(game.TapStripVariant(SeededGame::Current<BrushingDishesMinigameManager>(), "DishCanvas", 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - brushingdishes::kBoughtToolPrice);
    EXPECT_EQ(ShownBrushes(), std::vector<int>{1});
    BrushingDishesPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), kMoney - brushingdishes::kBoughtToolPrice + 160);
}

TEST(BrushingDishesEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheLevel) {
    ToolGameStart start = Dishes({LevelIDs::Ea, LevelIDs::Pa}, 1);
    start.frontOffers = {0, 1};
    SeededGame game(MiniGameTypes::BrushingDishes, start);
    game->Step(2);
    RewardedPopupBase* offer = SeededGame::ShownOffer(SeededGame::Current<BrushingDishesMinigameManager>());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(game.DeclineShownOffer(SeededGame::Current<BrushingDishesMinigameManager>()));
    EXPECT_EQ(ShownBrushes(), std::vector<int>{0});
    BrushingDishesPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 60.0));
    EXPECT_EQ(GameDataManager::Score(), 160);
}

}  // namespace
}  // namespace game::test
