// The sink mini-game through touches in the whole game: the water follows the finger (a quick tap
// and a release between dishes leave neither water nor painter on), the spin direction and its
// lock, the clean test (500, a counter not counted yet, once), the dish cycle and its payout; a
// level with no dishes and a rack short of places; and each level played to its end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/log/LogCapture.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/washingdishes/DishBehaviour.h"
#include "minigames/washingdishes/WashingDishesFauncetBehaviour.h"
#include "minigames/washingdishes/WashingDishesInputManager.h"
#include "minigames/washingdishes/WashingDishesLevelManager.h"
#include "minigames/washingdishes/WashingDishesMinigameManager.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"
#include "tests/support/minigames/LevelPlayChecks.h"
#include "tests/support/minigames/SeededGame.h"
#include "tests/support/minigames/WashingDishesPlayer.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using engine::Vector2;
using washingdishes::DishBehaviour;
using washingdishes::WashingDishesLevelManager;
using washingdishes::WashingDishesMinigameManager;

ToolGameStart Sink(std::vector<LevelIDs> order) {
    ToolGameStart start;
    start.order = std::move(order);
    return start;
}

WashingDishesMinigameManager& Manager() { return SeededGame::Current<WashingDishesMinigameManager>(); }
WashingDishesLevelManager& Level() { return *Manager().CurrentLevel(); }
DishBehaviour& Dish(int i) { return *Level().Dishes[static_cast<std::size_t>(i)]; }
bool PainterOn() { return Manager().PainterFaucet->ActiveSelf(); }
float Tilt() {
    const float z = Manager().FaucetHolder->transform().EulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}
float WaterRate() { return Manager().FauncetBehaviour->WaterParticle->Emission().rateOverTime.Constant(); }

// A game whose first dish stands enabled under the faucet.
struct SinkGame {
    SinkGame() : game(MiniGameTypes::WashingDishes, Sink({LevelIDs::Xa, LevelIDs::Xb})) {
        EXPECT_TRUE(game->RunUntil([] { return Dish(0).Enable; }, 2.0));
    }
    SeededGame game;
};

TEST(WashingDishesWater, APressRunsTheWaterAndTheTiltSwitchesThePainterOnAReleaseStopsIt) {
    SinkGame sink;
    sink.game->Input().Press(0, {200.0f, 300.0f});
    sink.game->Step(2);
    EXPECT_FALSE(PainterOn()) << "the painter waits for the tilt";
    sink.game->StepSeconds(0.3);
    EXPECT_TRUE(PainterOn());
    EXPECT_NEAR(Tilt(), -15.0f, 0.01f);
    EXPECT_NEAR(WaterRate(), Manager().FauncetBehaviour->DefaultWaterRateOverTime, 0.01f);
    sink.game->Input().Release(0);
    sink.game->Step(2);
    EXPECT_FALSE(PainterOn()) << "off at once";
    sink.game->StepSeconds(0.3);
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
    EXPECT_NEAR(WaterRate(), 0.0f, 0.01f);
}

TEST(WashingDishesWater, AQuickTapLeavesNeitherWaterNorPainterOn) {
    SinkGame sink;
    sink.game->Input().Tap({200.0f, 300.0f});  // down and up on the next frame, inside the tilt
    sink.game->StepSeconds(0.5);
    EXPECT_FALSE(PainterOn());
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
    EXPECT_NEAR(WaterRate(), 0.0f, 0.01f);
}

TEST(WashingDishesWater, AReleaseBetweenDishesStopsTheWaterAndTheNextDishIsNotPaintedWithoutAFinger) {
    SinkGame sink;
    Vector2 at(200.0f, 300.0f);
    sink.game->Input().Press(0, at);
    sink.game->StepSeconds(0.3);
    Dish(0).ChangeCounter->SetFixedCount(10);
    sink.game->Input().Move(0, at + Vector2(5.0f, 5.0f));
    sink.game->StepSeconds(0.15);  // washed: the dish leaves for the rack
    ASSERT_TRUE(Dish(0).IsWashed());
    EXPECT_FALSE(PainterOn()) << "no dish under the water";
    sink.game->Input().Release(0);
    ASSERT_TRUE(sink.game->RunUntil([] { return Dish(1).Enable; }, 1.0));
    sink.game->StepSeconds(0.3);
    EXPECT_FALSE(PainterOn());
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
    EXPECT_NEAR(WaterRate(), 0.0f, 0.01f);

    // Held through the change, the water runs on and paints the next dish when it arrives.
    sink.game->Input().Press(0, at);
    sink.game->StepSeconds(0.3);
    Dish(1).ChangeCounter->SetFixedCount(10);
    sink.game->Input().Move(0, at + Vector2(5.0f, 5.0f));
    ASSERT_TRUE(sink.game->RunUntil([] { return Dish(2).Enable; }, 1.0));
    sink.game->Step(1);
    EXPECT_TRUE(PainterOn());
}

TEST(WashingDishesDish, TheFirstDragOfATouchPicksTheSpinAndItHoldsUntilTheRelease) {
    SinkGame sink;
    DishBehaviour& dish = Dish(0);
    dish.WashingSpeed = -200.0f;  // a negative editor value: away from the corner still spins positive
    Vector2 at(200.0f, 300.0f);
    sink.game->Input().Press(0, at);
    sink.game->Step(2);
    sink.game->Input().Move(0, at + Vector2(10.0f, 10.0f));
    sink.game->Step(2);
    EXPECT_TRUE(dish.RotatingRight());
    EXPECT_GT(dish.WashingSpeed, 0.0f);
    sink.game->Input().Move(0, at - Vector2(30.0f, 30.0f));
    sink.game->Step(2);
    EXPECT_GT(dish.WashingSpeed, 0.0f) << "locked for the touch";
    sink.game->Input().Release(0);
    sink.game->Step(2);
    EXPECT_FALSE(dish.RotatingRight());
    sink.game->Input().Press(0, at);
    sink.game->Step(2);
    sink.game->Input().Move(0, at - Vector2(10.0f, 10.0f));
    sink.game->Step(2);
    EXPECT_TRUE(dish.RotatingLeft());
    EXPECT_LT(dish.WashingSpeed, 0.0f);
    // A still finger sends no drag: the dish does not turn.
    const float angle = dish.transform().EulerAngles().z;
    sink.game->StepSeconds(0.3);
    EXPECT_EQ(dish.transform().EulerAngles().z, angle);
}

TEST(WashingDishesDish, CleanBelowFiveHundredOnceAndNeverOnACounterNotCountedYet) {
    SinkGame sink;
    std::vector<int> washed;
    const auto counting = Level().OnDishWashed.Subscribe([&washed] { washed.push_back(1); });
    DishBehaviour& dish = Dish(0);
    Vector2 at(200.0f, 300.0f);
    sink.game->Input().Press(0, at);
    sink.game->Step(2);
    const auto drag = [&] {
        at = at + Vector2(3.0f, 3.0f);
        sink.game->Input().Move(0, at);
        sink.game->StepSeconds(0.15);
    };
    dish.ChangeCounter->SetPaintable(nullptr);  // not counted: reads 0
    drag();
    EXPECT_TRUE(washed.empty());
    dish.ChangeCounter->SetFixedCount(500);
    drag();
    EXPECT_TRUE(washed.empty());
    dish.ChangeCounter->SetFixedCount(499);
    drag();
    drag();  // still enabled during its flight: a further drag reports nothing again
    EXPECT_EQ(washed.size(), 1u);
    EXPECT_FALSE(dish.DirtyPlane->ActiveSelf());
    EXPECT_TRUE(dish.CleanParticle->ActiveSelf());
}

// Every dish washed: the faucet stops and stands upright, 150 is paid once and the game finishes
// 0.7 s later.
TEST(WashingDishesDish, TheLastDishPaysOnceAndTheGameFinishes) {
    SinkGame sink;
    std::vector<int> paid;
    const auto paying = Manager().Scored.Subscribe([&paid](int amount, FeedbackType) { paid.push_back(amount); });
    Vector2 at(200.0f, 300.0f);
    sink.game->Input().Press(0, at);
    for (int i = 0; i < Level().PlayedDishCount(); ++i) {
        ASSERT_TRUE(sink.game->RunUntil([i] { return Dish(i).Enable; }, 1.0));
        Dish(i).ChangeCounter->SetFixedCount(1);
        at = at + Vector2(4.0f, 4.0f);
        sink.game->Input().Move(0, at);
        sink.game->Step(2);
    }
    ASSERT_TRUE(sink.game->RunUntil([&paid] { return !paid.empty(); }, 2.0));
    EXPECT_EQ(paid, std::vector<int>{150});
    EXPECT_FALSE(PainterOn());
    sink.game->StepSeconds(0.6);
    EXPECT_FALSE(Manager().IsFinished());
    sink.game->StepSeconds(0.15);
    EXPECT_TRUE(Manager().IsFinished());
    EXPECT_EQ(paid, std::vector<int>{150});
}

// A bare level (no scene around it): the cycle on its own, with no dishes and with a rack short of
// places.
struct BareLevel : ToolTestRig {
    BareLevel(int dishes, int places) {
        input = &MakeSurfaceWith<washingdishes::WashingDishesInputManager>();
        engine::ObjectBuilder faucetObject(engine::GameObject::Create("Faucet"));
        faucet = &faucetObject.Get().AddComponent<washingdishes::WashingDishesFauncetBehaviour>();
        holder = &engine::GameObject::Create("Holder");
        place = &engine::GameObject::Create("Place").transform();
        engine::GameObject& levelObject = engine::GameObject::Create("Level");
        level = &levelObject.AddComponent<WashingDishesLevelManager>();
        for (int i = 0; i < dishes; ++i)
            level->Dishes.emplace_back(
                engine::GameObject::Create("Dish", &levelObject.transform()).AddComponent<DishBehaviour>());
        for (int i = 0; i < places; ++i)
            level->CleanDishTransforms.emplace_back(engine::GameObject::Create("RackPlace").transform());
        level->DishTransform = engine::Ref<engine::Transform>(*place);
        finished = level->OnFinish.Subscribe([this] { ++finishes; });
        world.Step();
    }
    washingdishes::WashingDishesInputManager* input = nullptr;
    washingdishes::WashingDishesFauncetBehaviour* faucet = nullptr;
    engine::GameObject* holder = nullptr;
    engine::Transform* place = nullptr;
    WashingDishesLevelManager* level = nullptr;
    int finishes = 0;
    engine::Subscription finished;
};

TEST(WashingDishesLevel, ALevelWithNoDishesFinishesAtItsFirstDish) {
    BareLevel bare(0, 0);
    bare.level->Initialize(*bare.input, *bare.holder, *bare.faucet);
    bare.level->ActivateNextDish();
    EXPECT_EQ(bare.finishes, 1);
}

TEST(WashingDishesLevel, ARackShortOfPlacesLeavesTheDishesWithoutOneOut) {
    engine::log::LogCapture log;
    BareLevel bare(3, 2);
    bare.level->Initialize(*bare.input, *bare.holder, *bare.faucet);
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "3 dishes but 2 rack places"));
    EXPECT_EQ(bare.level->PlayedDishCount(), 2);
    bare.level->ActivateNextDish();
    bare.world.StepSeconds(0.3);
    EXPECT_TRUE(bare.level->Dishes[0]->Enable);
}

// Each level (and a variant past the list, which wraps), washed dish by dish by touches: 150 is
// banked, the level-complete event is written, the next level starts.
TEST(WashingDishesEndToEnd, EveryLevelPlaysToItsEndAndTheNextLevelLoads) {
    for (const LevelIDs id : {LevelIDs::Xa, LevelIDs::Xb, LevelIDs::Xc}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::WashingDishes, Sink({id, LevelIDs::Na}));
        WashingDishesPlayer player;
        ExpectPlayedToTheNextLevel(*game, player, tag, 150, LevelIDs::Na);
    }
}

}  // namespace
}  // namespace game::test
