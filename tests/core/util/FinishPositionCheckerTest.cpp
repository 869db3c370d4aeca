// The position checker: fires its event once when the watched object passes the z value, after
// its first delay, and never after it was disabled or marked finished.

#include "core/util/FinishPositionChecker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Builds a watched object at z 9.9, just short of the finish value 10, and a checker with a start
// delay of 0.5 s and a period of 0.1 s. Each test moves the watched object, calls Init, steps the
// world and then reads the counter that the event listener raises. The listener also notes the
// scaled time of the event, so a test can tell when it fired as well as how often.
class PositionChecker : public ::testing::Test {
protected:
    PositionChecker() {
        watched.transform().SetPosition({0, 0, 9.9f});
        checker.FollowTranform = engine::Ref<engine::Transform>(watched.transform());
        checker.FinishValue = 10.0f;
        checker.CheckStartTime = 0.5f;
        checker.CheckPeriod = 0.1f;
        checker.FinishEvent.AddListener([this] {
            ++fired;
            firedAt = engine::Time::TimeAsDouble();
        });
    }

    // Declared first because members are initialised in declaration order: the world exists before
    // the two objects below are created.
    engine::test::TestWorld world;
    engine::GameObject& watched = engine::GameObject::Create("Car");
    FinishPositionChecker& checker =
        engine::GameObject::Create("Checker").AddComponent<FinishPositionChecker>();
    int fired = 0;
    double firedAt = -1;
};

TEST_F(PositionChecker, FiresOnceWhenThePositionPassesTheValue) {
    checker.Init();
    world.StepSeconds(1.0);
    EXPECT_EQ(fired, 0) << "9.9 has not passed 10";

    watched.transform().SetPosition({0, 0, 10.1f});
    // Two periods of 0.1 s, so a poll falls inside this step and sees 10.1.
    world.StepSeconds(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(checker.IsFinished());

    // Going back below 10 and passing it again, and then a second Init, must all leave the count
    // at 1.
    watched.transform().SetPosition({0, 0, 9.0f});
    world.StepSeconds(0.5);
    watched.transform().SetPosition({0, 0, 12.0f});
    world.StepSeconds(0.5);
    checker.Init();
    world.StepSeconds(1.0);
    EXPECT_EQ(fired, 1) << "a finished checker never fires again";
}

TEST_F(PositionChecker, FirstPollWaitsForTheStartTimeOfScaledTime) {
    watched.transform().SetPosition({0, 0, 10.1f});
    checker.Init();
    engine::Time::SetTimeScale(0.0f);
    world.StepSeconds(1.0);
    EXPECT_EQ(fired, 0) << "scaled time stands still";
    engine::Time::SetTimeScale(1.0f);
    world.StepSeconds(1.0);
    EXPECT_EQ(fired, 1);
    // The stopped second adds nothing to scaled time, so the event comes at 0.5 and not at 1.5.
    EXPECT_NEAR(firedAt, 0.5, 0.02);
}

TEST_F(PositionChecker, WithoutInitDisabledOrFinishedNothingFires) {
    watched.transform().SetPosition({0, 0, 10.1f});
    world.StepSeconds(1.0);
    EXPECT_EQ(fired, 0) << "only Init starts polling";

    checker.Init();
    checker.SetEnabled(false);
    world.StepSeconds(1.0);
    EXPECT_EQ(fired, 0) << "disabling stops the polling";
    checker.SetEnabled(true);
    world.StepSeconds(1.0);
    EXPECT_EQ(fired, 0) << "enabling again does not restart it";

    checker.Init();
    // The position is already past 10, so a poll that was still pending after this call would
    // raise the count.
    checker.FinishCheck();
    world.StepSeconds(1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(checker.IsFinished());
}

TEST_F(PositionChecker, NoTransformSetPollsHarmlessly) {
    checker.FollowTranform = {};
    checker.Init();
    world.StepSeconds(1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(checker.IsFinished());
}

}  // namespace
}  // namespace game
