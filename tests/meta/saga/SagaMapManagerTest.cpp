// The saga map on its own (no level flow): which level numbers show a stage, what showing does
// to the game's clock and the map's objects, and the close after the continue button.

#include "meta/saga/SagaMapManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "meta/saga/SagaMapBuilder.h"
#include "meta/saga/SagaMapStates.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Gives each test a fresh world with an initialised map and the switch on; a test that needs it
// off turns it off itself. The counters record how often the map opened, closed and called back.
class SagaMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig::SetCanShowSagaMap(true);
        map.Initialize();
        opened = SagaMapManager::SagaMapOpened.Subscribe([this](const auto&) { ++opens; });
        closed = SagaMapManager::SagaMapClosed.Subscribe([this] { ++closes; });
    }

    // Takes a zero-based index, while the objects are numbered from 1: Stage(1) finds "Stage2",
    // the stage of level 10. The index must name an existing stage, as the result of Find is
    // dereferenced unchecked.
    engine::GameObject& Stage(int index) {
        return map.transform().Find("Container/Stage" + std::to_string(index + 1))->gameObject();
    }
    engine::GameObject& ContinueButton() {
        return map.transform().Find("Container/SagaCanvas/TapToContinue")->gameObject();
    }

    // Must stay above map: members are initialised in declaration order, and the map's objects
    // need a world to be built in.
    engine::test::TestWorld world;
    SagaMapManager& map = BuildSagaMap(nullptr);
    int opens = 0, closes = 0, finishes = 0;
    engine::Subscription opened, closed;
};

// Level 25 has the fifth and last stage, so 30 has none. Both 0 and -5 are multiples of five as
// well, which shows that divisibility alone is not enough.
TEST_F(SagaMapTest, EveryFifthLevelUpToTheLastStageHasAStage) {
    const struct {
        int level;
        bool ready;
    } cases[] = {{0, false}, {5, true}, {7, false}, {10, true}, {25, true}, {30, false}, {-5, false}};
    for (const auto& c : cases) EXPECT_EQ(map.CheckIfSagaMapReady(c.level), c.ready) << c.level;
}

// The callback must still run when no map is shown, or the level start waiting for it would hang.
// Three levels without a stage and two with the switch off make the five calls.
TEST_F(SagaMapTest, ALevelWithoutAStageOrTheSwitchOffFinishesAtOnceAndShowsNothing) {
    for (int level : {0, 7, 30}) map.CheckAndOpenSagaMap(level, [this] { ++finishes; });
    GameConfig::SetCanShowSagaMap(false);
    for (int level : {5, 10}) map.CheckAndOpenSagaMap(level, [this] { ++finishes; });
    EXPECT_EQ(finishes, 5);
    EXPECT_EQ(opens, 0);
    EXPECT_FALSE(map.IsShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SagaMapTest, ShowsTheLevelsStageFrozenThenClosesOnceAfterTheContinueButton) {
    map.CheckAndOpenSagaMap(10, [this] { ++finishes; });
    EXPECT_TRUE(map.IsShown());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Stage(1).ActiveSelf());
    EXPECT_FALSE(Stage(0).ActiveSelf());
    EXPECT_FALSE(ContinueButton().ActiveSelf()) << "not before the stage's animation has ended";

    // The map has set the time scale to 0, so an animation on scaled time would never end and the
    // button would stay hidden.
    world.StepSeconds(kSagaStageAnimationSeconds + 0.1);  // the stage animates on unscaled time
    ASSERT_TRUE(ContinueButton().ActiveSelf());
    EXPECT_EQ(finishes, 0);

    map.HideSagaMap();
    // The second call arrives while the first close is under way and must not raise the event or
    // run the callback again.
    map.HideSagaMap();  // a double tap
    world.Step(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(map.IsShown());
    EXPECT_FALSE(Stage(1).ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // Shown again: the button waits for that stage's animation once more.
    map.CheckAndOpenSagaMap(5, [this] { ++finishes; });
    // Level 5 maps to index 0, so the second showing also proves that the stage is chosen afresh.
    EXPECT_TRUE(Stage(0).ActiveSelf());
    EXPECT_FALSE(ContinueButton().ActiveSelf());
}

}  // namespace
}  // namespace game
