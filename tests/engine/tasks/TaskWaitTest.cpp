// When each wait resumes: timing, phases, order, predicates, nesting and the time scale.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/time/Time.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace engine::test {
namespace {

Task MarkFrameAfter(float seconds, std::int64_t& frame) {
    co_await WaitForSeconds(seconds);
    frame = Time::FrameCount();
}

struct SecondsCase {
    double frameStep;
    float timeScale;
    // Frames run before the task starts, so that the deadline is also measured from a time other
    // than zero.
    int startAfterFrames;
    float seconds;
    std::int64_t resumeFrame;  // Time::FrameCount() at the resume
};

class WaitForSecondsTiming : public ::testing::TestWithParam<SecondsCase> {};

// The deadline is the scaled time at the start plus the wait, and the task resumes on the first
// frame at or past it. With 0.1 s frames, 0.25 s is passed at 0.3 s, hence frame 3; started after
// two frames, 0.2 s ends at 0.4 s, hence frame 4.
TEST_P(WaitForSecondsTiming, ResumesOnTheFirstFrameThatReachesTheDeadline) {
    const SecondsCase c = GetParam();
    TestWorld world;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    Time::SetTimeScale(c.timeScale);
    world.Step(c.startAfterFrames, c.frameStep);
    std::int64_t frame = -1;
    StartTask(host, MarkFrameAfter(c.seconds, frame));
    // The bound turns a wait that does not end into a failed comparison with -1 instead of a hang.
    // The longest case needs 60 frames.
    for (int i = 0; i < 200 && frame < 0; ++i) world.Step(1, c.frameStep);
    EXPECT_EQ(frame, c.resumeFrame);
}

// The first row needs a comparison that absorbs float rounding: 0.3f lies just past three steps of
// 0.1, yet frame 3 is expected. At half scale each 0.1 s frame adds 0.05 s, so 0.3 s takes six
// frames.
INSTANTIATE_TEST_SUITE_P(Table, WaitForSecondsTiming,
                         ::testing::Values(SecondsCase{0.1, 1, 0, 0.3f, 3},  // 0.3f is a hair above 0.3
                                           SecondsCase{0.1, 1, 0, 0.25f, 3}, SecondsCase{0.1, 1, 0, 0.1f, 1},
                                           SecondsCase{0.1, 1, 2, 0.2f, 4},    // starts at 0.2 s
                                           SecondsCase{0.02, 1, 3, 0.05f, 6},  // 0.06 + 0.05 <= 0.12
                                           SecondsCase{0.5, 1, 0, 0.1f, 1},    // shorter than a frame
                                           SecondsCase{1.0 / 60, 1, 0, 1.0f, 60},
                                           SecondsCase{1.0 / 60, 1, 0, 0.5f, 30},
                                           SecondsCase{0.1, 0.5f, 0, 0.3f, 6},  // scaled time
                                           SecondsCase{0.1, 1, 0, 0.0f, 1},     // zero: next frame
                                           SecondsCase{0.1, 1, 4, -2.0f, 5}));  // negative: next frame

Task AfterWait(WaitForSeconds wait, bool& done) {
    co_await wait;
    done = true;
}
Task AfterRealtimeWait(float seconds, bool& done) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}
Task AfterFixedStep(bool& done) {
    co_await WaitForFixedUpdate();
    done = true;
}

// Four waits start together on a stopped clock. The zero wait must not depend on scaled time
// moving, the realtime wait follows unscaled time, and the other two have to stay pending, not be
// lost, until the scale returns to 1.
TEST_F(TaskTest, AtTimeScaleZeroOnlyRealtimeAndZeroWaitsRun) {
    Time::SetTimeScale(0);
    bool scaled = false, zero = false, realtime = false, fixed = false;
    StartTask(host, AfterWait(WaitForSeconds(0.5f), scaled));
    StartTask(host, AfterWait(WaitForSeconds(0), zero));
    StartTask(host, AfterRealtimeWait(0.5f, realtime));
    StartTask(host, AfterFixedStep(fixed));
    // One frame short: a default step is 1/60 s, so 29 of them make about 0.483 s.
    world.Step(29);
    EXPECT_TRUE(zero);
    EXPECT_FALSE(realtime);
    world.Step(1);  // 0.5 s of unscaled time
    EXPECT_TRUE(realtime);
    world.Step(60);
    EXPECT_FALSE(scaled);
    EXPECT_FALSE(fixed);

    Time::SetTimeScale(1);
    // Two default steps make about 0.033 s of scaled time. One would give only 0.017 s, too little
    // for a fixed step.
    world.Step(2);  // the first fixed step comes once 0.02 s have accumulated
    EXPECT_TRUE(fixed);
    EXPECT_FALSE(scaled);
    // The frozen frames added nothing to scaled time, so the wait needs its whole 0.5 s from here;
    // with the two steps above it gets about 0.533 s.
    world.StepSeconds(0.5);
    EXPECT_TRUE(scaled);
}

Task UntilThenNote(Journal& journal, std::function<bool()> predicate) {
    co_await WaitUntil(std::move(predicate));
    journal.push_back("after until");
}
Task WhileThenNote(Journal& journal, std::function<bool()> predicate) {
    co_await WaitWhile(std::move(predicate));
    journal.push_back("after while");
}

TEST_F(TaskTest, PredicatesAreTestedAtOnceThenOncePerFrame) {
    int calls = 0;
    // The predicate is true on its first test, so the body passes the co_await and finishes inside
    // StartTask, before any frame is stepped.
    TaskHandle ready = StartTask(host, UntilThenNote(journal, [&] { return ++calls > 0; }));
    EXPECT_EQ(journal, Journal{"after until"});  // no suspension at all
    EXPECT_FALSE(ready.IsRunning());

    bool flag = false;
    calls = 0;
    journal.clear();
    // The comma expression counts the call and then yields the flag. The second task waits on the
    // negated flag, so one change releases both.
    StartTask(host, UntilThenNote(journal, [&] { return ++calls, flag; }));
    StartTask(host, WhileThenNote(journal, [&] { return !flag; }));
    EXPECT_EQ(calls, 1);
    world.Step(3);
    // One test at the start plus one on each of three frames.
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(journal.empty());
    flag = true;
    world.Step(3);
    EXPECT_EQ(calls, 5);  // the predicate is dropped once the wait is over
    EXPECT_EQ(journal, (Journal{"after until", "after while"}));
}

// Records the frame's hooks next to the task resumes, to pin where each wait resumes.
struct PhaseProbe : Component {
    Journal* journal = nullptr;
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
};

// The note is taken by value so that the coroutine frame owns the text; a reference to the
// caller's temporary string would dangle after the first suspension.
template <class Wait>
Task NoteAfter(Wait wait, Journal& journal, std::string note) {
    co_await wait;
    journal.push_back(note + (Time::InFixedTimeStep() ? " (in fixed step)" : ""));
}

// The tasks are started in an order unlike the expected one, so the journal's order can only come
// from the phases. A frame of 0.02 s holds exactly one fixed step, which keeps each entry single.
TEST_F(TaskTest, EachWaitResumesInItsPhase) {
    object.AddComponent<PhaseProbe>().journal = &journal;
    StartTask(host, NoteAfter(WaitForEndOfFrame(), journal, "end of frame"));
    StartTask(host, NoteAfter(NextFrame(), journal, "next frame"));
    StartTask(host, NoteAfter(WaitForFixedUpdate(), journal, "fixed"));
    world.Step(1, 0.02);
    EXPECT_EQ(journal, (Journal{"FixedUpdate", "fixed (in fixed step)", "Update", "next frame", "LateUpdate",
                                "end of frame"}));
}

// Awaits the same wait object again and again, so each co_await has to begin a new wait and not
// see the previous one as already over.
template <class Wait>
Task CountResumes(Wait wait, int& count) {
    for (;;) {
        co_await wait;
        ++count;
    }
}

Task FixedThenNextFrame(std::int64_t& fixedFrame, std::int64_t& nextFrame) {
    co_await WaitForFixedUpdate();
    fixedFrame = Time::FrameCount();
    co_await NextFrame();  // begun before this frame's task point: still the next frame
    nextFrame = Time::FrameCount();
}

// A task that waits again as soon as it resumes must not be picked up twice in the same pass, or
// the counts would exceed the number of frames. Fixed waits are counted per fixed step, not per
// frame: 4 x 0.05 s = 0.2 s, which is 10 steps of 0.02 s.
TEST_F(TaskTest, AWaitBegunDuringAFrameResumesInTheNextOne) {
    int frames = 0, fixedSteps = 0, ends = 0, zeroSeconds = 0;
    std::int64_t fixedFrame = -1, nextFrame = -1;
    StartTask(host, CountResumes(NextFrame(), frames));
    StartTask(host, CountResumes(WaitForSeconds(0), zeroSeconds));
    StartTask(host, CountResumes(WaitForFixedUpdate(), fixedSteps));
    StartTask(host, CountResumes(WaitForEndOfFrame(), ends));
    StartTask(host, FixedThenNextFrame(fixedFrame, nextFrame));
    world.Step(4, 0.05);  // 2.5 fixed steps a frame
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(zeroSeconds, 4);
    EXPECT_EQ(fixedSteps, 10);
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(fixedFrame, 1);
    // The second wait begins in frame 1's fixed step, ahead of that frame's ordinary resume point,
    // and must still skip it.
    EXPECT_EQ(nextFrame, 2);
}

Task NoteEachFrame(Journal& journal, std::string name, int times) {
    for (int i = 0; i < times; ++i) {
        co_await NextFrame();
        journal.push_back(name);
    }
}

// On its first resume, stops `victim` and starts a task that must wait for the next pass.
Task Meddler(Component& host, Journal& journal, TaskHandle& victim) {
    // Suspending first matters: the victim's handle is a reference that the test assigns only
    // after starting this task.
    co_await NextFrame();
    journal.push_back("meddler");
    StopTask(victim);
    StartTask(host, NoteEachFrame(journal, "late", 1));
}

TEST_F(TaskTest, TasksResumeInTheOrderTheirWaitsBegan) {
    bool flag = true;
    // Different kinds of wait, all over on frame 1, started in an order unlike the kinds'.
    StartTask(host, NoteAfter(WaitForSeconds(0), journal, "seconds"));
    // The predicate flips the flag on each call, so it relies on being tested exactly once at the
    // start and once on the frame.
    StartTask(host, UntilThenNote(journal, [&] { return flag = !flag; }));  // false now, true next
    StartTask(host, NoteAfter(NextFrame(), journal, "next frame"));
    world.Step(1);
    EXPECT_EQ(journal, (Journal{"seconds", "after until", "next frame"}));

    journal.clear();
    TaskHandle victim;
    StartTask(host, NoteEachFrame(journal, "a", 2));
    StartTask(host, Meddler(host, journal, victim));
    // Started after the meddler, so it is still due in the same pass when the meddler stops it. It
    // must drop out without a single entry.
    victim = StartTask(host, NoteEachFrame(journal, "victim", 2));
    StartTask(host, NoteEachFrame(journal, "b", 2));
    world.Step(2);
    // On frame 1 "a" waits again, then the meddler starts "late", then "b" waits again. Frame 2
    // follows that order, which puts "late" between the two.
    EXPECT_EQ(journal, (Journal{"a", "meddler", "b", "a", "late", "b"}));
}

Task Leaf(Journal& journal, int& destroyed) {
    FrameProbe probe{&destroyed};
    journal.push_back("leaf start");
    co_await NextFrame();
    journal.push_back("leaf end");
}
// Shares one destruction counter with its leaf, so 1 means that only the leaf's frame has gone and
// 2 that both have.
Task Middle(Journal& journal, int& destroyed) {
    FrameProbe probe{&destroyed};
    journal.push_back("middle start");
    // Awaiting a task starts it at once and runs it to its first suspension. When the child ends,
    // the parent goes on in the same frame without waiting for another.
    co_await Leaf(journal, destroyed);
    journal.push_back("middle after leaf");
    co_await NextFrame();
    journal.push_back("middle end");
}
Task Root(Journal& journal, int& destroyed) {
    journal.push_back("root start");
    co_await Middle(journal, destroyed);
    journal.push_back("root end");
}

TEST_F(TaskTest, NestedTasksRunInOrderAndStopWithTheirParent) {
    TaskHandle h = StartTask(host, Root(journal, destroyed[0]));
    EXPECT_EQ(journal, (Journal{"root start", "middle start", "leaf start"}));
    world.Step(1);
    EXPECT_EQ(destroyed[0], 1);  // the leaf, once it ended
    EXPECT_EQ(journal.back(), "middle after leaf");
    // The innermost wait is the only one pending, so its end lets the middle and then the root
    // finish within this one step.
    world.Step(1);
    EXPECT_EQ(journal, (Journal{"root start", "middle start", "leaf start", "leaf end", "middle after leaf",
                                "middle end", "root end"}));
    EXPECT_FALSE(h.IsRunning());

    journal.clear();
    h = StartTask(host, Root(journal, destroyed[1]));
    StopTask(h);
    EXPECT_EQ(destroyed[1], 2);  // the waiting leaf and the middle went with the root
    // Steps after the stop show that no pending wait of the leaf is left behind to resume a
    // destroyed frame.
    world.Step(2);
    EXPECT_EQ(journal, (Journal{"root start", "middle start", "leaf start"}));
}

Task FailsNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("child failed");
}
Task CatchesChild(Journal& journal) {
    try {
        // The child fails after it has suspended, so the exception comes up at this co_await a
        // frame later, while the try block is still in force in the parent's frame.
        co_await FailsNextFrame();
    } catch (const std::exception& e) {
        journal.push_back(e.what());
    }
    // Placed after the handler, since C++ does not allow co_await inside a catch block. Frame 1
    // brings the exception and frame 2 the last entry.
    co_await NextFrame();
    journal.push_back("parent goes on");
}

TEST_F(TaskTest, AChildsExceptionReachesTheParentsAwait) {
    StartTask(host, CatchesChild(journal));
    world.Step(2);
    EXPECT_EQ(journal, (Journal{"child failed", "parent goes on"}));
}

}  // namespace
}  // namespace engine::test
