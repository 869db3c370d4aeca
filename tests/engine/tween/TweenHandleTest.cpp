/*
 * Drives tweens through their handles and checks which calls reach a tween and which do nothing. A
 * handle names its tween by slot and generation, so a handle to a finished tween must miss a newer
 * one in the same slot, and one from an earlier world must miss even an equal id. The remaining
 * tests change live tweens: taking the start callback, reversing or freezing time, and passing
 * times that are not valid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class TweenHandles : public TweenTest {};

TEST_F(TweenHandles, StaleHandleNeverTouchesTheTweenThatReusesItsSlot) {
    Journal j;
    TweenHandle old = Tween::DelayedCall(host, 0.25f, [&] { j.push_back("old"); });
    Frame();  // old completes; its slot is free
    TweenHandle fresh = Tween::DelayedCall(host, 0.5f, [&] { j.push_back("fresh"); });
    ASSERT_EQ(fresh.Id().slot, old.Id().slot);              // the slot was reused...
    EXPECT_NE(fresh.Id().generation, old.Id().generation);  // ...under a new generation
    EXPECT_NE(fresh.Id().Value(), old.Id().Value());

    EXPECT_FALSE(old.IsActive());
    // Each of these would show on the new tween if it got through: the 9 s delay alone would keep
    // "fresh" from running within the two frames stepped below.
    old.SetOnComplete([&] { j.push_back("hijacked"); }).SetDelay(9.0f).SetDirection(0.0f).SetLoops(-1);
    EXPECT_FALSE(old.TakeOnStart());
    // A stale handle reports direction 0, the same number a paused tween gives; IsActive tells the
    // two apart.
    EXPECT_EQ(old.Direction(), 0.0f);
    Tween::Kill(old, true);
    Tween::Kill(host, old.Id(), true);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(fresh.Direction(), 1.0f);
    Frame(2);
    EXPECT_THAT(j, ElementsAre("old", "fresh"));
}

// Slots and generations start over with each world, so both handles carry the same id. The id
// alone cannot tell them apart, and the old handle must still miss.
TEST(TweenHandleWorlds, HandleFromAnEarlierWorldDoesNotReachTheNextOne) {
    TweenHandle old;
    {
        TestWorld world;
        old = Tween::DelayedCall(GameObject::Create("a"), 5.0f, [] {});
    }
    TestWorld world;
    bool ran = false;
    TweenHandle fresh = Tween::DelayedCall(GameObject::Create("b"), 0.25f, [&] { ran = true; });
    ASSERT_EQ(fresh.Id().slot, old.Id().slot);
    ASSERT_EQ(fresh.Id().generation, old.Id().generation);
    EXPECT_FALSE(old.IsActive());
    // Kills without completion, so if it did reach the new tween, ran would stay false.
    Tween::Kill(old);
    world.Step(1, 0.25);
    EXPECT_TRUE(ran);
}

// The callback is moved out to the caller: the one run counted is the call by hand, and the
// tween's own start in frame 1 adds none.
TEST_F(TweenHandles, TakeOnStartRemovesTheStartCallback) {
    int starts = 0;
    TweenHandle h = Tween::MoveX(t, 1.0f, 0.5f).SetOnStart([&] { ++starts; });
    std::function<void()> taken = h.TakeOnStart();
    ASSERT_TRUE(taken);
    taken();
    Frame(3);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(h.TakeOnStart());
}

TEST_F(TweenHandles, DirectionBackwardRunsTimeBackAndZeroFreezes) {
    TweenHandle h = Tween::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frame(2);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    h.SetDirection(0.0f);
    Frame(3);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    h.SetDirection(-7.0f);  // stored as -1
    EXPECT_EQ(h.Direction(), -1.0f);
    // Set only now, at x 0.5 and running backward. Two frames of 0.25 s bring the 1 s move back to
    // 0, and reaching the start completes the tween just as reaching the end does.
    bool done = false;
    h.SetOnComplete([&] { done = true; });
    Frame(2);  // back at the start, which ends the pass
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t.Position().x, 0.0f);
}

TEST_F(TweenHandles, InvalidTimesAreLoggedAndTakenAsZero) {
    log::LogCapture capture;
    bool ran = false;
    // Both times become 0, so the call runs on the first update.
    Tween::DelayedCall(host, -1.0f, [&] { ran = true; }).SetDelay(NAN);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "duration"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "delay"));
    Frame();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace engine::test
