// Trigger -> state -> events, at the frames and state times they must fire, in scaled and
// unscaled update mode and at time scale 0.

#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/anim/EventRecorder.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Idle (default, looping) --"Open"--> Open --exit 0.96--> Done.
// Open's clip: "Opened" at 0.27 s, "End" at 0.93 s; Done's clip: "Done" at 0.
std::shared_ptr<AnimatorController> DoorController() {
    auto c = std::make_shared<AnimatorController>("Door");
    c->AddTrigger("Open");
    c->AddState("Idle", ClipWithEvents("idle", 1.0f, {})).loop = true;
    c->AddState("Open", ClipWithEvents("open", 1.0f, {{0.27f, "Opened"}, {0.93f, "End"}}))
        .AddTransition("Done")
        .ExitTime(0.96f);
    c->AddState("Done", ClipWithEvents("done", 1.0f, {{0.0f, "Done"}}));
    c->AddAnyStateTransition("Open").When("Open").ToSelf(false);
    return c;
}

struct TimelineCase {
    const char* name;
    AnimatorUpdateMode mode;
    float timeScale;
    // Frames after the trigger in which "Opened", "End" and "Done" fire; none when the
    // animator stands still.
    std::optional<std::array<int, 3>> frames;
};

class AnimatorTimeline : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(AnimatorTimeline, TriggerEntersStateAndFiresEventsOnTime) {
    const TimelineCase& c = GetParam();
    TestWorld world;
    GameObject& door = GameObject::Create("Door");
    auto& animator = door.AddComponent<Animator>();
    auto& recorder = door.AddComponent<EventRecorder>();
    animator.SetController(DoorController());
    animator.SetUpdateMode(c.mode);
    Time::SetTimeScale(c.timeScale);

    world.Step(2, 0.1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator.SetTrigger("Open");
    const std::int64_t triggerFrame = Time::FrameCount();
    world.Step(1, 0.1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));  // even at time scale 0
    EXPECT_FALSE(animator.GetBool("Open")) << "the transition consumes its trigger";
    world.Step(24, 0.1);

    if (!c.frames) {
        EXPECT_TRUE(recorder.events.empty());
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
        return;
    }
    ASSERT_EQ(recorder.Texts(), (std::vector<std::string>{"Opened", "End", "Done"}));
    const float stateTimes[3] = {0.27f, 0.93f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.events[i].frame - triggerFrame, (*c.frames)[i]) << recorder.events[i].text;
        EXPECT_NEAR(recorder.events[i].stateTime, stateTimes[i], 1e-5f) << recorder.events[i].text;
    }
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Done"));
}

// 0.1 s frames. Scaled at 1 (and unscaled at any scale): state time 0.1 per frame, so 0.27 in the
// 3rd frame, 0.93 and the 0.96 exit (then Done's start) in the 10th. Scaled at 0.5: 0.05 per
// frame, so the 6th, 19th and 20th.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorTimeline,
    ::testing::Values(
        TimelineCase{"Scaled", AnimatorUpdateMode::Normal, 1.0f, std::array{3, 10, 10}},
        TimelineCase{"ScaledHalf", AnimatorUpdateMode::Normal, 0.5f, std::array{6, 19, 20}},
        TimelineCase{"ScaledStopped", AnimatorUpdateMode::Normal, 0.0f, std::nullopt},
        TimelineCase{"Unscaled", AnimatorUpdateMode::UnscaledTime, 1.0f, std::array{3, 10, 10}},
        TimelineCase{"UnscaledHalf", AnimatorUpdateMode::UnscaledTime, 0.5f, std::array{3, 10, 10}},
        TimelineCase{"UnscaledStopped", AnimatorUpdateMode::UnscaledTime, 0.0f, std::array{3, 10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same total time gives the same events at the same state times however it is cut into
// frames, including one frame that jumps over several events and loops of a looping clip.
TEST(AnimatorEvents, FireOncePerCrossingWhateverTheFrameCut) {
    const std::vector<std::vector<double>> cuts = {
        {1.3}, std::vector<double>(13, 0.1), {0.65, 0.65}, {0.05, 1.25}};
    for (const auto& cut : cuts) {
        TestWorld world;
        GameObject& go = GameObject::Create("Spinner");
        auto& animator = go.AddComponent<Animator>();
        auto& recorder = go.AddComponent<EventRecorder>();
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Spin", ClipWithEvents("spin", 0.5f, {{0.1f, "a"}, {0.4f, "b"}})).loop = true;
        animator.SetController(c);
        for (double dt : cut) world.Step(1, dt);

        ASSERT_EQ(recorder.Texts(), (std::vector<std::string>{"a", "b", "a", "b", "a"}))
            << cut.size() << " frames";
        const float expected[] = {0.1f, 0.4f, 0.6f, 0.9f, 1.1f};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(recorder.events[i].stateTime, expected[i], 1e-4f);

        world.Step(1, 0.05);  // 1.35: nothing new
        EXPECT_EQ(recorder.events.size(), 5u);
        world.Step(1, 0.1);  // 1.45: "b" of the third pass, once
        EXPECT_EQ(recorder.events.size(), 6u);
    }
}

// Every receiver on the animated object gets each event, with its function name and text (empty
// when it has none); receivers elsewhere get nothing. A clip that does not loop fires once.
TEST(AnimatorEvents, ReachEveryReceiverOnTheObjectOnce) {
    TestWorld world;
    GameObject& go = GameObject::Create("Once");
    auto& animator = go.AddComponent<Animator>();
    auto& first = go.AddComponent<EventRecorder>();
    auto& second = go.AddComponent<EventRecorder>();
    second.SetEnabled(false);
    auto& child = GameObject::Create("Child", &go.transform()).AddComponent<EventRecorder>();
    auto clip = ClipWithEvents("pop", 0.5f, {{0.0f, "start"}});
    clip->AddEvent(0.5f, "OnAnimEventNonParam");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Pop", clip);
    animator.SetController(c);
    world.Step(30, 0.1);

    for (const EventRecorder* r : {&first, &second}) {
        ASSERT_EQ(r->events.size(), 2u);
        EXPECT_EQ(r->events[0].function, "OnAnimEvent");
        EXPECT_EQ(r->events[0].text, "start");
        EXPECT_EQ(r->events[1].function, "OnAnimEventNonParam");
        EXPECT_EQ(r->events[1].text, "");
    }
    EXPECT_TRUE(child.events.empty());
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 6.0f, 1e-4f) << "holds the end pose";
}

}  // namespace
}  // namespace engine::test
