// When tasks start and stop: host activity, destruction, handles and exceptions.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace engine::test {
namespace {

// The counters make stopping observable: a frame count that no longer grows, and a probe that
// fires when the coroutine frame is destroyed. The second host sits on a child object, so its task
// can only end through the parent's deactivation; the third is outside the hierarchy and serves as
// the control.
TEST_F(TaskTest, DeactivatingAnObjectStopsItsTasksAndTheirChildrenForGood) {
    GameObject& child = GameObject::Create("child", &object.transform());
    Host& childHost = child.AddComponent<Host>();
    GameObject& other = GameObject::Create("other");
    Host& otherHost = other.AddComponent<Host>();

    TaskHandle own = StartTask(host, CountFrames(frames[0], destroyed[0]));
    TaskHandle viaParent = StartTask(childHost, CountFrames(frames[1], destroyed[1]));
    TaskHandle unrelated = StartTask(otherHost, CountFrames(frames[2], destroyed[2]));
    // StartTask runs CountFrames up to its first NextFrame without counting, so two steps leave 2
    // in each counter.
    world.Step(2);

    object.SetActive(false);  // the child leaves the active hierarchy with it
    EXPECT_EQ(destroyed[0], 1);
    EXPECT_EQ(destroyed[1], 1);
    EXPECT_FALSE(own.IsRunning());
    EXPECT_FALSE(viaParent.IsRunning());

    // Reactivation must not revive anything: the two stopped counters stay at 2, while the
    // unrelated task goes on to 2 + 3 = 5.
    object.SetActive(true);
    world.Step(3);
    EXPECT_EQ(frames[0], 2);
    EXPECT_EQ(frames[1], 2);
    EXPECT_EQ(frames[2], 5);
    EXPECT_TRUE(unrelated.IsRunning());
}

// Only the object's activity governs tasks. A disabled component on an active object keeps its
// coroutine frame alive and resuming.
TEST_F(TaskTest, DisablingTheComponentDoesNotStopItsTasks) {
    TaskHandle h = StartTask(host, CountFrames(frames[0], destroyed[0]));
    host.SetEnabled(false);
    world.Step(3);
    EXPECT_EQ(frames[0], 3);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(destroyed[0], 0);
}

TEST_F(TaskTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
    object.SetActive(false);
    bool ran = false;
    // The flag comes in as a parameter, so the reference is kept in the coroutine frame. A capture
    // would live in the closure object instead and dangle if that object went first.
    auto body = [](bool& flag) -> Task {
        flag = true;
        co_return;
    };
    log::LogCapture capture;
    TaskHandle h = StartTask(host, body(ran));
    // Calling body(ran) only builds the task. The flag still being false shows that not even the
    // part before the first suspension ran, neither at the call nor in the refused start.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "inactive"));
    StopTask(h);  // an empty handle is harmless
}

struct DestroyCase {
    const char* name;
    bool deferred;  // the task still runs on the frame of the request
    std::function<void(GameObject&, Host&)> destroy;
};

// Each case steps one frame, destroys the host, then steps two more. Destroy lets the task run on
// one further frame, so it counts 1 + 1 = 2; DestroyImmediate ends it within the call, so it stays
// at 1.
TEST(TaskLifetime, DestroyingTheHostStopsItsTasks) {
    const DestroyCase cases[] = {
        {"Destroy(object)", true, [](GameObject& go, Host&) { Object::Destroy(go); }},
        {"Destroy(component)", true, [](GameObject&, Host& h) { Object::Destroy(h); }},
        {"DestroyImmediate(object)", false, [](GameObject& go, Host&) { Object::DestroyImmediate(go); }},
        {"DestroyImmediate(component)", false, [](GameObject&, Host& h) { Object::DestroyImmediate(h); }},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the world so that they outlive it: a frame still alive when the world
        // goes writes to them from its probe.
        int frames = 0, destroyed = 0;
        TestWorld world;
        GameObject& go = GameObject::Create("doomed");
        Host& h = go.AddComponent<Host>();
        TaskHandle handle = StartTask(h, CountFrames(frames, destroyed));
        world.Step(1);
        c.destroy(go, h);
        EXPECT_EQ(destroyed, c.deferred ? 0 : 1);
        world.Step(2);
        // Exactly 1 in both modes: the frame is destroyed by the end of the deferred request too,
        // and not a second time.
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(frames, c.deferred ? 2 : 1);
        EXPECT_FALSE(handle.IsRunning());
    }
}

// Deactivates the host from inside the running coroutine, whose frame therefore has to stay valid
// until the body suspends again.
Task StopsOwnHost(GameObject& go, Journal& journal) {
    co_await NextFrame();
    go.SetActive(false);
    journal.push_back("after deactivation");  // runs: the task ends at its next co_await
    co_await NextFrame();
    journal.push_back("never");
}

TEST_F(TaskTest, ATaskThatDeactivatesItsHostEndsAtItsNextAwait) {
    TaskHandle h = StartTask(host, StopsOwnHost(object, journal));
    world.Step(1);
    EXPECT_FALSE(h.IsRunning());
    // Reactivating before the extra steps tells an ended task from a paused one: a paused one
    // would go on to write its last entry.
    object.SetActive(true);
    world.Step(3);
    EXPECT_EQ(journal, Journal{"after deactivation"});
}

Task Finishes() {
    co_return;
}

TEST_F(TaskTest, StoppingEndedStoppedOrStaleHandlesIsHarmless) {
    // Without a co_await the body runs to its end inside StartTask, so the returned handle already
    // refers to a finished task.
    TaskHandle ended = StartTask(host, Finishes());
    EXPECT_FALSE(ended.IsRunning());
    // Copied before the stops, so the call further down uses a handle that was not itself passed
    // to StopTask.
    TaskHandle endedCopy = ended;
    StopTask(ended);
    StopTask(ended);

    // A newer task reuses the ended one's slot: the old handle must not reach it.
    TaskHandle newer = StartTask(host, CountFrames(frames[0], destroyed[0]));
    StopTask(endedCopy);
    EXPECT_TRUE(newer.IsRunning());

    TaskHandle newerCopy = newer;
    StopTask(newer);
    EXPECT_EQ(destroyed[0], 1);
    EXPECT_FALSE(newerCopy.IsRunning());
    StopTask(newerCopy);
    // Still 1: stopping through the second handle must not destroy the same frame again.
    EXPECT_EQ(destroyed[0], 1);
}

TEST(TaskLifetime, HandlesOutliveTheWorld) {
    TaskHandle handle;
    int frames = 0, destroyed = 0;
    {
        // The inner scope ends the world while the handle lives on. That alone must destroy the
        // frame, and the handle must then answer without reaching into the old world.
        TestWorld world;
        Host& h = GameObject::Create("host").AddComponent<Host>();
        handle = StartTask(h, CountFrames(frames, destroyed));
        EXPECT_TRUE(handle.IsRunning());
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.IsRunning());
    StopTask(handle);

    // Nor does an old handle reach the tasks of a later world.
    TestWorld world;
    Host& h = GameObject::Create("host").AddComponent<Host>();
    TaskHandle fresh = StartTask(h, CountFrames(frames, destroyed));
    TaskHandle stale = handle;
    // Both handles stand for the first task of their world, so matching them by position alone
    // would stop the wrong one.
    StopTask(stale);
    EXPECT_TRUE(fresh.IsRunning());
}

Task ThrowsOnSecondFrame(int& destroyed) {
    FrameProbe probe{&destroyed};
    co_await NextFrame();
    throw std::runtime_error("boom");
}

// The predicate is false at the start on frame 0 and again on frame 1, then throws on frame 2. The
// exception thus leaves a predicate test made by the waiting side, not the coroutine body.
Task ThrowingPredicate() {
    co_await WaitUntil([] {
        if (Time::FrameCount() >= 2) throw std::runtime_error("bad predicate");
        return false;
    });
}

TEST_F(TaskTest, AnExceptionIsLoggedWithTheHostNameAndEndsOnlyThatTask) {
    // Renamed from the fixture's default so that finding the quoted name in the log proves it was
    // read from the host.
    object.SetName("Thrower");
    log::LogCapture capture;
    TaskHandle failing = StartTask(host, ThrowsOnSecondFrame(destroyed[0]));
    TaskHandle predicate = StartTask(host, ThrowingPredicate());
    TaskHandle survivor = StartTask(host, CountFrames(frames[1], destroyed[1]));
    // The first task fails on frame 1 and the predicate on frame 2; the third must still resume on
    // all three frames.
    world.Step(3);

    EXPECT_FALSE(failing.IsRunning());
    EXPECT_FALSE(predicate.IsRunning());
    EXPECT_EQ(destroyed[0], 1);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "'Thrower'"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "boom"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "bad predicate"));
    EXPECT_TRUE(survivor.IsRunning());
    EXPECT_EQ(frames[1], 3);
}

TEST_F(TaskTest, BadStartsAreLoggedAndRefused) {
    log::LogCapture capture;
    Task moved = Finishes();
    // Moving out leaves the first task without a coroutine, and starting that one has to be
    // reported rather than resumed.
    Task taken = std::move(moved);
    TaskHandle h = StartTask(host, std::move(moved));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "empty"));
}

}  // namespace
}  // namespace engine::test
