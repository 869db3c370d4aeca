// How raw finger events become the per-frame touch list: phases, deltas, events that wait for
// the next frame, the multi-touch switch, scheduling by frame and time, bad events, and the
// mouse calls derived from finger 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "tests/engine/input/TouchTestSupport.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Short names for the tables below, where each event and each expected touch has to fit on part of
// a line.
constexpr FingerPhase Down = FingerPhase::Down;
constexpr FingerPhase Move = FingerPhase::Move;
constexpr FingerPhase Up = FingerPhase::Up;
constexpr FingerPhase Cancel = FingerPhase::Cancel;
constexpr TouchPhase Began = TouchPhase::Began;
constexpr TouchPhase Moved = TouchPhase::Moved;
constexpr TouchPhase Stationary = TouchPhase::Stationary;
constexpr TouchPhase Ended = TouchPhase::Ended;
constexpr TouchPhase Canceled = TouchPhase::Canceled;

// One row of the table: what is queued before each frame and what each frame must then show. The
// length of `expected` decides how many frames run. `queued` may be shorter, and the frames after
// its end get no input; anything queued beyond the last expected frame would not be played.
struct FramesCase {
    std::string name;
    bool multiTouch;
    std::vector<std::vector<FingerEvent>> queued;  // queued before frame 1, 2, ...
    std::vector<TouchList> expected;               // the touch list of frame 1, 2, ...
};

// Makes GoogleTest print the case name in place of the raw bytes of the struct.
void PrintTo(const FramesCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchFrames : public ::testing::TestWithParam<FramesCase> {};

// Every case gets a new world, so no finger stays down from one case to the next. Events are
// queued before the step because the step is what turns them into touches.
TEST_P(TouchFrames, GiveTheExpectedTouchListEachFrame) {
    const FramesCase& c = GetParam();
    TestWorld world;
    log::LogCapture capture;
    InputSystem& input = InputSystem::Current();
    input.SetMultiTouchEnabled(c.multiTouch);
    for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
        // Cases often list one more expected frame than queued ones, to show that an ended touch
        // disappears, so the index needs this check.
        if (frame < c.queued.size())
            for (const FingerEvent& e : c.queued[frame]) input.Queue(e);
        world.Step();
        EXPECT_EQ(Input::Touches(), c.expected[frame]) << "frame " << frame + 1;
    }
    // None of these is a bad event: an ignored finger's moves and release are not warned about.
    const auto& entries = capture.Entries();
    // Relies on log levels being ordered by severity, so that errors are caught along with
    // warnings.
    EXPECT_TRUE(std::none_of(entries.begin(), entries.end(),
                             [](const log::LogCapture::Entry& e) { return e.level >= log::Level::Warning; }));
}

// A finger shows one phase per frame, so an event that would hide a press or a release waits for
// the next frame. Deltas count from the position last shown, not from the last raw event: a press
// at (0, 0) with moves to (5, 0) and (9, 0) shows Began, then a single Moved with delta (9, 0).
// With multi-touch off, a finger pressed while another is down stays ignored even after that one
// lifts. Only a new press starts a touch, as finger 1 does in its sixth frame.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchFrames,
    ::testing::Values(
        FramesCase{"PressMoveHoldRelease",
                   true,
                   {{{0, Down, {10, 20}}}, {{0, Move, {15, 20}}}, {}, {{0, Up, {15, 25}}}},
                   {{MakeTouch(0, Began, {10, 20})},
                    {MakeTouch(0, Moved, {15, 20}, {5, 0})},
                    {MakeTouch(0, Stationary, {15, 20})},
                    {MakeTouch(0, Ended, {15, 25}, {0, 5})},
                    {}}},
        FramesCase{"PressAndReleaseInOneFrameAreBothSeen",
                   true,
                   {{{0, Down, {7, 8}}, {0, Up, {7, 8}}}},
                   {{MakeTouch(0, Began, {7, 8})}, {MakeTouch(0, Ended, {7, 8})}, {}}},
        FramesCase{"MovesInThePressFrameArriveNextFrame",
                   true,
                   {{{0, Down, {0, 0}}, {0, Move, {5, 0}}, {0, Move, {9, 0}}}},
                   {{MakeTouch(0, Began, {0, 0})},
                    {MakeTouch(0, Moved, {9, 0}, {9, 0})},
                    {MakeTouch(0, Stationary, {9, 0})}}},
        FramesCase{"MovingAwayAndBackInOneFrameIsStationary",
                   true,
                   {{{0, Down, {1, 1}}}, {{0, Move, {40, 40}}, {0, Move, {1, 1}}}},
                   {{MakeTouch(0, Began, {1, 1})}, {MakeTouch(0, Stationary, {1, 1})}}},
        FramesCase{"APressInTheReleaseFrameWaitsUntilTheEndIsShown",
                   true,
                   {{{0, Down, {1, 1}}}, {{0, Up, {2, 2}}, {0, Down, {3, 3}}}},
                   {{MakeTouch(0, Began, {1, 1})},
                    {MakeTouch(0, Ended, {2, 2}, {1, 1})},
                    {MakeTouch(0, Began, {3, 3})}}},
        FramesCase{"CancelShowsOnceThenVanishes",
                   true,
                   {{{0, Down, {1, 1}}}, {{0, Cancel, {1, 1}}}},
                   {{MakeTouch(0, Began, {1, 1})}, {MakeTouch(0, Canceled, {1, 1})}, {}}},
        FramesCase{"TwoFingersInPressOrder",
                   true,
                   {{{1, Down, {50, 50}}, {0, Down, {10, 10}}}, {{0, Move, {12, 10}}}, {{1, Up, {50, 50}}}},
                   {{MakeTouch(1, Began, {50, 50}), MakeTouch(0, Began, {10, 10})},
                    {MakeTouch(1, Stationary, {50, 50}), MakeTouch(0, Moved, {12, 10}, {2, 0})},
                    {MakeTouch(1, Ended, {50, 50}), MakeTouch(0, Stationary, {12, 10})},
                    {MakeTouch(0, Stationary, {12, 10})}}},
        FramesCase{"MultiTouchOffIgnoresASecondFingerAndItsRelease",
                   false,
                   {{{0, Down, {10, 10}}},
                    {{1, Down, {90, 90}}},
                    {{1, Move, {95, 90}}, {0, Move, {11, 10}}},
                    {{1, Up, {95, 90}}},
                    {{0, Up, {11, 10}}},
                    {{1, Down, {60, 60}}}},
                   {{MakeTouch(0, Began, {10, 10})},
                    {MakeTouch(0, Stationary, {10, 10})},
                    {MakeTouch(0, Moved, {11, 10}, {1, 0})},
                    {MakeTouch(0, Stationary, {11, 10})},
                    {MakeTouch(0, Ended, {11, 10})},
                    {MakeTouch(1, Began, {60, 60})}}},
        FramesCase{"MultiTouchOffKeepsAnIgnoredFingerIgnoredUntilItLifts",
                   false,
                   {{{0, Down, {10, 10}}, {1, Down, {90, 90}}},
                    {{0, Up, {10, 10}}},
                    {{1, Move, {80, 80}}},
                    {{1, Up, {80, 80}}}},
                   {{MakeTouch(0, Began, {10, 10})}, {MakeTouch(0, Ended, {10, 10})}, {}, {}}}),
    [](const ::testing::TestParamInfo<FramesCase>& info) { return info.param.name; });

TEST(InputSystem, BadEventsAreLoggedAndSkipped) {
    TestWorld world;
    log::LogCapture capture;
    InputSystem& input = InputSystem::Current();
    input.Queue({3, Move, {1, 1}});
    input.Queue({4, Up, {1, 1}});
    // The events are judged when the step takes them, so the log is checked after it.
    world.Step();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "move of finger 3 that is not down"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "release of finger 4 that is not down"));

    // A second Down of a finger that is down is taken as a move.
    input.Queue({0, Down, {1, 1}});
    // The first press gets a frame of its own, so that the second one meets a finger already shown
    // as down.
    world.Step();
    input.Queue({0, Down, {6, 1}});
    world.Step();
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "finger 0 went down while already down"));
    // The second press moves the finger from (1, 1) to (6, 1), a delta of (5, 0). The touch does
    // not begin again.
    EXPECT_EQ(Input::Touches(), (TouchList{MakeTouch(0, Moved, {6, 1}, {5, 0})}));
}

// Mixes both kinds of schedule key and follows the world frame by frame, from two empty frames to
// the last release.
TEST(InputSystem, ScheduledEventsArriveOnTheirFrameOrTime) {
    TestWorld world;
    InputSystem& input = InputSystem::Current();
    Time::SetTimeScale(0.0f);                       // time-keyed events follow unscaled time
    input.ScheduleAtTime(0.05, {2, Down, {2, 2}});  // frame 3 at 60 fps reaches 0.05 s
    // Scheduled after the time-keyed press but due on the same frame, so the order of the touches
    // shows which kind is taken first.
    input.Schedule(3, {1, Down, {1, 1}});
    input.Schedule(5, {1, Up, {1, 1}});
    world.Step(2);
    EXPECT_TRUE(Input::Touches().empty());
    world.Step();  // frame-keyed events come before time-keyed ones of the same frame
    EXPECT_EQ(Input::Touches(), (TouchList{MakeTouch(1, Began, {1, 1}), MakeTouch(2, Began, {2, 2})}));
    // Frame 3 has just run, so this event is late. It must still arrive, on frame 4, where it
    // moves finger 2 by (2, 0).
    input.Schedule(1, {2, Move, {4, 2}});  // a frame already run: delivered next
    world.Step();
    EXPECT_EQ(Input::Touches(),
              (TouchList{MakeTouch(1, Stationary, {1, 1}), MakeTouch(2, Moved, {4, 2}, {2, 0})}));
    world.Step();
    // Finger 1 was pressed first and so has index 0; its release was scheduled for this frame, the
    // fifth.
    EXPECT_EQ(Input::GetTouch(0), MakeTouch(1, Ended, {1, 1}));
    // Nothing may be left behind, the late event included.
    EXPECT_EQ(input.PendingEventCount(), 0u);
}

// Listeners hear of an event when the system takes it, not when it shows in a touch list. A
// recording made this way keeps the original frames, and replaying it leads to the same waiting
// and ignoring.
TEST(InputSystem, EveryTakenEventIsReportedWithItsFrame) {
    TestWorld world;
    InputSystem& input = InputSystem::Current();
    // Declared before the subscription, whose callback writes into it by reference, so it is
    // destroyed after it.
    std::vector<std::pair<std::int64_t, FingerEvent>> seen;
    Subscription s =
        input.Received.Subscribe([&](std::int64_t f, const FingerEvent& e) { seen.emplace_back(f, e); });
    input.SetMultiTouchEnabled(false);
    input.Queue({0, Down, {1, 1}});
    input.Queue({0, Up, {1, 1}});    // held over to frame 2, reported once at frame 1
    input.Queue({1, Down, {2, 2}});  // ignored, still reported
    // Runs the second frame as well: a release reported again when it finally shows would add an
    // entry for frame 2.
    world.Step(2);
    const std::vector<std::pair<std::int64_t, FingerEvent>> expected{
        {1, {0, Down, {1, 1}}}, {1, {0, Up, {1, 1}}}, {1, {1, Down, {2, 2}}}};
    EXPECT_EQ(seen, expected);
}

// Follows the finger with id 0 through a press, a move, a release and an idle frame, while finger
// 1 stays down throughout.
TEST(Input, MouseCallsFollowFingerZero) {
    TestWorld world;
    InputSystem& input = InputSystem::Current();
    // What the calls for button 0 must answer in one frame. `down` and `up` are true for a single
    // frame, and `held` is already false in the frame where `up` is true.
    struct Expect {
        bool down, held, up;
        Vector2 position;
    };
    // Pressed before finger 0, so it comes first in the touch list. Mouse calls that read the
    // touch at index 0 would answer (300, 300) here.
    input.Queue({1, Down, {300, 300}});  // another finger does not move the mouse
    input.Queue({0, Down, {10, 20}});
    // The last row repeats (35, 40): the mouse keeps its position after the finger has lifted.
    std::vector<Expect> frames{{true, true, false, {10, 20}},
                               {false, true, false, {30, 40}},
                               {false, false, true, {35, 40}},
                               {false, false, false, {35, 40}}};
    // The first entry is empty because the events of frame 1 are queued above.
    std::vector<std::vector<FingerEvent>> queued{{}, {{0, Move, {30, 40}}}, {{0, Up, {35, 40}}}, {}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (const FingerEvent& e : queued[i]) input.Queue(e);
        world.Step();
        EXPECT_EQ(Input::GetMouseButtonDown(0), frames[i].down) << "frame " << i + 1;
        EXPECT_EQ(Input::GetMouseButton(0), frames[i].held) << "frame " << i + 1;
        EXPECT_EQ(Input::GetMouseButtonUp(0), frames[i].up) << "frame " << i + 1;
        EXPECT_EQ(Input::MousePosition(), Vector3(frames[i].position.x, frames[i].position.y, 0.0f));
        // Finger 1 is down the whole time, yet it does not count as mouse button 1.
        EXPECT_FALSE(Input::GetMouseButton(1));
    }
}

// Valid indexes run from 0 to TouchCount() - 1.
TEST(Input, GetTouchChecksItsIndex) {
    TestWorld world;
    InputSystem::Current().Queue({0, Down, {1, 2}});
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0), MakeTouch(0, Began, {1, 2}));
    // With one touch, index 1 is the first one past the end. It throws instead of returning an
    // empty touch, and so does a negative index.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

// The inner block ends the first world with multi-touch switched off. The second world must start
// with it on, so one test cannot change the input of the next.
TEST(Input, MultiTouchSwitchIsPerWorldAndOnByDefault) {
    {
        TestWorld world;
        EXPECT_TRUE(Input::MultiTouchEnabled());
        Input::SetMultiTouchEnabled(false);
        EXPECT_FALSE(Input::MultiTouchEnabled());
    }
    TestWorld world;
    EXPECT_TRUE(Input::MultiTouchEnabled());
}

}  // namespace
}  // namespace engine::test
