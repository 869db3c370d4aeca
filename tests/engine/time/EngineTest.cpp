/*
 * Steps a world by chosen frame lengths and checks what the frame loop does with them: how many
 * fixed steps run, how scaled and unscaled time advance, and in which order the stages follow one
 * another. Probe components and phase handlers record what they see, and the tests compare the
 * record after stepping. Further tests cover work posted from another thread and the seeding of
 * random numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

struct FixedCounter : Component {
    int steps = 0;
    // Read inside FixedUpdate, where DeltaTime has to give the fixed step and not the length of
    // the frame.
    float deltaSeen = 0;
    void FixedUpdate() override {
        ++steps;
        deltaSeen = Time::DeltaTime();
    }
};

struct StepCase {
    double frameSeconds;
    int frames;
    int expectedSteps;
    float timeScale;
};

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

// Steps come from accumulated scaled time, with the remainder carried between frames: four frames
// of 0.05 s make 0.2 s and so 10 steps, though no single frame holds a whole number of them.
TEST_P(FixedSteps, CountIsExactForTheFrameTimes) {
    const StepCase c = GetParam();
    TestWorld tw;
    auto& counter = GameObject::Create("c").AddComponent<FixedCounter>();
    Time::SetTimeScale(c.timeScale);
    tw.Step(c.frames, c.frameSeconds);
    EXPECT_EQ(counter.steps, c.expectedSteps);
    // Without a step the probe keeps its initial 0, so there is no delta to compare.
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter.deltaSeen, 0.02f);
    }
}

// The stall row would hold 50 steps, but a frame runs at most 5. At half speed 10 x 0.02 s shrinks
// to 0.1 s, which is 5 steps, each still 0.02 s long.
INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         ::testing::Values(StepCase{0.02, 10, 10, 1},     // one step a frame
                                           StepCase{0.01, 10, 5, 1},      // one every other frame
                                           StepCase{1.0 / 60, 60, 50, 1},  // 50 per second at 60 fps
                                           StepCase{0.05, 4, 10, 1},      // 2.5 steps a frame
                                           StepCase{1.0, 1, 5, 1},        // a stall: capped at 5
                                           StepCase{0.02, 10, 5, 0.5f},   // half speed
                                           StepCase{0.02, 10, 0, 0},      // stopped time
                                           StepCase{0.0, 10, 0, 1}));

TEST(Engine, TimeScaleZeroStopsScaledTimeOnly) {
    TestWorld tw;
    Time::SetTimeScale(0);
    tw.Step(30, 0.02);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(Time::TimeAsDouble(), 0);
    // 30 x 0.02 s, with a tolerance because the time is read back as a float.
    EXPECT_NEAR(Time::UnscaledTime(), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_EQ(Time::FrameCount(), 30);
    // A negative scale is clamped to 0, so time cannot run backwards.
    Time::SetTimeScale(-3);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
}

// Records the stages of one frame, to pin the order modules rely on.
struct StageProbe : Component {
    std::vector<std::string>* out = nullptr;
    void FixedUpdate() override { out->push_back("FixedUpdate"); }
    void Update() override { out->push_back("Update"); }
    void LateUpdate() override { out->push_back("LateUpdate"); }
};

// Phase handlers and component hooks write to one list, which fixes how the two kinds interleave.
// Posted work comes before input, and the physics and fixed-task phases follow FixedUpdate inside
// the fixed step.
TEST(Engine, FrameRunsItsStagesInOrder) {
    std::vector<std::string> order;
    TestWorld tw;
    World& w = tw.GetWorld();
    // The name is captured by value because the handler outlives this call; the list is captured
    // by reference and declared before the world, so it outlives the handlers.
    auto phase = [&](FramePhase p, const char* name) { w.AddPhaseHandler(p, [&order, name] { order.push_back(name); }); };
    phase(FramePhase::Input, "Input");
    phase(FramePhase::PhysicsStep, "PhysicsStep");
    phase(FramePhase::PhysicsCallbacks, "PhysicsCallbacks");
    phase(FramePhase::FixedTasks, "FixedTasks");
    phase(FramePhase::Tasks, "Tasks");
    phase(FramePhase::Tweens, "Tweens");
    phase(FramePhase::Animation, "Animation");
    phase(FramePhase::Render, "Render");
    phase(FramePhase::EndOfFrame, "EndOfFrame");
    GameObject::Create("p").AddComponent<StageProbe>().out = &order;
    w.Dispatcher().Post([&] { order.push_back("Posted"); });
    // Exactly one fixed step, so the fixed stages appear once each.
    tw.Step(1, 0.02);
    EXPECT_THAT(order, ::testing::ElementsAre("Posted", "Input", "FixedUpdate", "PhysicsStep", "PhysicsCallbacks",
                                              "FixedTasks", "Update", "Tasks", "Tweens", "Animation", "LateUpdate",
                                              "Render", "EndOfFrame"));
}

TEST(Engine, WorkPostedFromAWorkerRunsOnTheNextFrame) {
    TestWorld tw;
    int ranOnFrame = -1;
    // Fetched on the main thread; the worker then touches only the poster, not the world.
    auto poster = tw.GetWorld().Dispatcher().GetPoster();
    std::thread worker([&] { poster.Post([&] { ranOnFrame = static_cast<int>(Time::FrameCount()); }); });
    // Joining first guarantees that the work is queued before the step, and that the -1 below is
    // read without a race.
    worker.join();
    EXPECT_EQ(ranOnFrame, -1);
    tw.Step();
    EXPECT_EQ(ranOnFrame, 1);
}

TEST(Engine, RandomSequenceFollowsTheSeed) {
    auto draw = [](std::uint64_t seed) {
        // Each draw builds its own world and drops it on return, so the sequence depends on the
        // seed alone and not on earlier draws.
        TestWorld tw({.seed = seed});
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

}  // namespace
}  // namespace engine::test
