// The input simulator: drag positions over N frames, paths at constant speed, per-finger
// timelines, and its logged refusals.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "tests/engine/input/TouchTestSupport.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Steps `frames` frames and returns the touch list of each.
std::vector<TouchList> StepAndCollect(TestWorld& world, int frames) {
    // Entry i holds the touches after step i + 1 of this call, which is not the world's frame
    // number if the world was stepped before.
    std::vector<TouchList> lists;
    for (int i = 0; i < frames; ++i) {
        world.Step();
        lists.push_back(Input::Touches());
    }
    return lists;
}

// 200 pixels over 20 frames gives moves of 10 pixels. Entry 0 is the press, entries 1 to 20 the
// moves, entry 21 the release at the end point, and entry 22 shows that the touch is gone.
TEST(InputSimulator, DragPressesMovesEvenlyAndReleasesOverFramesPlusTwo) {
    TestWorld world;
    InputSimulator sim;
    sim.Drag(0, {100, 100}, {300, 100}, 20);
    const std::vector<TouchList> lists = StepAndCollect(world, 23);
    EXPECT_EQ(lists[0], (TouchList{MakeTouch(0, TouchPhase::Began, {100, 100})}));
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(lists[k], (TouchList{MakeTouch(0, TouchPhase::Moved, {100.0f + 10.0f * k, 100}, {10, 0})}))
            << "move " << k;
    EXPECT_EQ(lists[21], (TouchList{MakeTouch(0, TouchPhase::Ended, {300, 100})}));
    EXPECT_TRUE(lists[22].empty());
}

// The path is 200 pixels long, so 4 moves cover 50 each: two along the first leg, ending exactly
// on the corner, and two along the second. The end point appears twice because the release follows
// on a frame of its own.
TEST(InputSimulator, DragPathMovesAtConstantSpeedAlongThePolyline) {
    TestWorld world;
    InputSimulator sim;
    sim.DragPath(1, {{0, 0}, {100, 0}, {100, 100}}, 4);
    const std::vector<TouchList> lists = StepAndCollect(world, 6);
    const std::vector<Vector2> expected{{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {100, 100}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        ASSERT_EQ(lists[i].size(), 1u) << "frame " << i + 1;
        EXPECT_EQ(lists[i][0].position, expected[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(lists.back()[0].phase, TouchPhase::Ended);
}

// Each call takes the finger's next free frame. The two taps fill frames 1 to 4 of finger 0, while
// finger 1 presses on frame 1 and moves on frame 2.
TEST(InputSimulator, CallsQueueUpPerFingerAndFingersRunSideBySide) {
    TestWorld world;
    InputSimulator sim;
    sim.Tap({1, 1});
    sim.Tap({2, 2});
    sim.Press(1, {9, 9});
    sim.Move(1, {9, 5});
    world.Step(1);
    sim.Release(1);  // after the move, though asked a frame later than the press
    // Frame 1 has already run, so the first list collected here is frame 2.
    const std::vector<TouchList> lists = StepAndCollect(world, 4);
    const std::vector<TouchList> expected{
        {MakeTouch(0, TouchPhase::Ended, {1, 1}), MakeTouch(1, TouchPhase::Moved, {9, 5}, {0, -4})},
        {MakeTouch(1, TouchPhase::Ended, {9, 5}), MakeTouch(0, TouchPhase::Began, {2, 2})},
        {MakeTouch(0, TouchPhase::Ended, {2, 2})},
        {}};
    EXPECT_EQ(lists, expected);
    // Finger 0 was last used on frame 4 and five frames have run, so the answer is the coming
    // frame 6 and not frame 5, which is past.
    EXPECT_EQ(sim.NextFreeFrame(0), Time::FrameCount() + 1);
}

// Each finger is released on its own next free frame: finger 1 on frame 2, right after its press,
// and finger 0 on frame 3, after its move.
TEST(InputSimulator, ReleaseAllLiftsOnlyThePressedFingersAfterTheirOwnEvents) {
    TestWorld world;
    log::LogCapture capture;
    InputSimulator sim;
    sim.Tap({5, 5}, 2);  // released already
    sim.Press(0, {1, 1});
    sim.Move(0, {3, 1});
    sim.Press(1, {9, 9});
    sim.ReleaseAll();
    const std::vector<TouchList> lists = StepAndCollect(world, 4);
    const std::vector<TouchList> expected{
        {MakeTouch(2, TouchPhase::Began, {5, 5}), MakeTouch(0, TouchPhase::Began, {1, 1}),
         MakeTouch(1, TouchPhase::Began, {9, 9})},
        {MakeTouch(2, TouchPhase::Ended, {5, 5}), MakeTouch(0, TouchPhase::Moved, {3, 1}, {2, 0}),
         MakeTouch(1, TouchPhase::Ended, {9, 9})},
        {MakeTouch(0, TouchPhase::Ended, {3, 1})},
        {}};
    EXPECT_EQ(lists, expected);
    // A second release of finger 2, which its tap had already lifted, would have logged a warning.
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(InputSimulator, RefusalsAreLogged) {
    TestWorld world;
    log::LogCapture capture;
    InputSimulator sim;
    sim.Release(3);
    sim.DragPath(0, {}, 10);
    // A refused call schedules nothing at all, not even a press.
    EXPECT_EQ(InputSystem::Current().PendingEventCount(), 0u);
    sim.Drag(0, {0, 0}, {10, 0}, 0);  // taken as one frame of movement
    // The press, one move and the release.
    EXPECT_EQ(InputSystem::Current().PendingEventCount(), 3u);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "finger 3 is not pressed"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "empty path"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "over 0 frames"));
}

}  // namespace
}  // namespace engine::test
