// The input script: line format, bad lines, time-keyed lines, and a recording that replays to
// the same touch lists frame by frame as the live input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptReader.h"
#include "engine/input/InputScriptWriter.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/input/TouchTestSupport.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Leaves the entry's key at its default, which FormatLine writes as "frame".
InputScriptEntry AtFrame(std::int64_t frame, FingerEvent e) {
    InputScriptEntry entry;
    entry.frame = frame;
    entry.event = e;
    return entry;
}

// Formatting must keep enough digits for every number to parse back to the same value, so the
// entries use awkward ones: thirds, a tiny negative, the largest float and a negative zero.
// 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 before it is
// written.
TEST(InputScript, WritesTheDocumentedLineAndReadsBackExactly) {
    EXPECT_EQ(InputScript::FormatLine(AtFrame(12, {0, FingerPhase::Down, {120.5f, 300.0f}})),
              R"({"frame": 12, "finger": 0, "phase": "down", "x": 120.5, "y": 300})");

    InputScriptEntry timed;
    timed.key = InputScriptEntry::Key::Time;
    timed.time = 1.0 / 3.0;
    timed.event = {7, FingerPhase::Cancel, {0.1f, -1e-7f}};
    const std::vector<InputScriptEntry> entries{timed,
                                                AtFrame(1, {2, FingerPhase::Move, {FLT_MAX, 1.0f / 3.0f}}),
                                                AtFrame(99999, {0, FingerPhase::Up, {-0.0f, 16777217.0f}})};
    for (const InputScriptEntry& e : entries) {
        const std::string line = InputScript::FormatLine(e);
        std::string error;
        const std::optional<InputScriptEntry> back = InputScript::ParseLine(line, error);
        // Fatal, because the next line dereferences the result.
        ASSERT_TRUE(back) << line << ": " << error;
        EXPECT_EQ(*back, e) << line;
    }
}

// One rejected line and the reason expected for it. The reason is matched as text following the
// file name and line number, so the start of the message is enough.
struct BadLine {
    std::string line;
    std::string error;  // the start of the logged reason
};

// Found by GoogleTest through argument-dependent lookup, so a failing case prints its script line
// instead of raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.line;
}

class BadScriptLine : public ::testing::TestWithParam<BadLine> {};

// The bad line is placed third, after a good line and a blank one, with another good line behind
// it. Reporting ":3:" shows that blank lines count towards the line number, while the skip count
// of 1 shows that they are not counted as skipped. The two entries show that reading goes on after
// the bad line.
TEST_P(BadScriptLine, IsLoggedWithItsLineNumberAndSkipped) {
    const BadLine& c = GetParam();
    log::LogCapture capture;
    std::istringstream in(std::string(R"({"frame": 1, "finger": 0, "phase": "down", "x": 1, "y": 2})") +
                          "\n\n" + c.line + "\n" +
                          R"({"frame": 2, "finger": 0, "phase": "up", "x": 1, "y": 2})" + "\n");
    InputScriptReader reader;
    reader.Read(in, "play.jsonl");
    EXPECT_EQ(reader.Entries().size(), 2u);
    EXPECT_EQ(reader.SkippedLines(), 1u);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "input script play.jsonl:3: " + c.error)) << c.line;
}

// Some cases differ only in where the number fails. 1e999 does not fit a double and is refused as
// JSON, while 1e300 parses but does not fit a float coordinate. Finger 4294967296 is 2^32, which
// would turn into finger 0 if cut to 32 bits. Frame 0 is refused because the first frame is 1.
INSTANTIATE_TEST_SUITE_P(
    InputScript, BadScriptLine,
    ::testing::Values(
        BadLine{"not json", "not valid JSON"}, BadLine{R"({"frame": 1, "finger": 0,)", "not valid JSON"},
        BadLine{R"({"frame": 1e999, "finger": 0, "phase": "up", "x": 1, "y": 1})", "not valid JSON"},
        BadLine{"[1, 2, 3]", "expected a JSON object"},
        BadLine{R"({"finger": 0, "phase": "up", "x": 1, "y": 1})", "needs exactly one of"},
        BadLine{R"({"frame": 1, "time": 0.5, "finger": 0, "phase": "up", "x": 1, "y": 1})",
                "needs exactly one of"},
        BadLine{R"({"frame": 0, "finger": 0, "phase": "up", "x": 1, "y": 1})", "\"frame\" must"},
        BadLine{R"({"frame": 2.5, "finger": 0, "phase": "up", "x": 1, "y": 1})", "\"frame\" must"},
        BadLine{R"({"time": -1, "finger": 0, "phase": "up", "x": 1, "y": 1})", "\"time\" must"},
        BadLine{R"({"time": "1", "finger": 0, "phase": "up", "x": 1, "y": 1})", "\"time\" must"},
        BadLine{R"({"frame": 1, "finger": -1, "phase": "up", "x": 1, "y": 1})", "\"finger\" must"},
        BadLine{R"({"frame": 1, "finger": 4294967296, "phase": "up", "x": 1, "y": 1})", "\"finger\" must"},
        BadLine{R"({"frame": 1, "finger": 0, "phase": "hover", "x": 1, "y": 1})", "\"phase\" must"},
        BadLine{R"({"frame": 1, "finger": 0, "phase": "up", "y": 1})", "\"x\" is missing"},
        BadLine{R"({"frame": 1, "finger": 0, "phase": "up", "x": 1, "y": null})", "\"y\" must be a number"},
        BadLine{R"({"frame": 1, "finger": 0, "phase": "up", "x": 1e300, "y": 1})", "\"x\" is out of range"}));

// A failed load returns false and leaves the reader without entries.
TEST(InputScriptReader, AMissingFileIsLogged) {
    log::LogCapture capture;
    InputScriptReader reader;
    EXPECT_FALSE(reader.Load(std::filesystem::temp_directory_path() / "cg-no-such-input-script.jsonl"));
    EXPECT_TRUE(reader.Entries().empty());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "cannot be opened"));
}

// The later event is written first, so the result also shows that lines need not be in time order.
// At 60 frames a second, frame 1 is already past 0.0 s and delivers finger 1, and frame 3 is at
// 0.05 s and delivers finger 0.
TEST(InputScriptReader, TimeKeyedLinesArriveOnTheFirstFrameThatReachesThem) {
    TestWorld world;
    std::istringstream in(R"({"time": 0.05, "finger": 0, "phase": "down", "x": 5, "y": 5})"
                          "\n"
                          R"({"time": 0.0, "finger": 1, "phase": "down", "x": 6, "y": 6})"
                          "\n");
    InputScriptReader reader;
    reader.Read(in, "timed");
    reader.FeedTo(InputSystem::Current());
    std::vector<std::size_t> counts;
    for (int i = 0; i < 4; ++i) {
        world.Step();
        counts.push_back(Input::Touches().size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 2, 2}));  // 0.05 s is reached by frame 3
}

// Plays a session through the simulator and direct queueing, records it, and loads the recording
// into `recording`; returns the touch list of every frame.
std::vector<TouchList> PlayLive(bool multiTouch, InputScriptReader& recording) {
    TestWorld world;
    InputSystem& input = InputSystem::Current();
    // The recording lives in this world's data directory, so it is loaded before the function
    // returns and the world ends.
    const std::filesystem::path file = world.DataDir() / "play.jsonl";
    InputScriptWriter writer(input, file);
    EXPECT_TRUE(writer.IsOpen());
    input.SetMultiTouchEnabled(multiTouch);
    InputSimulator sim;
    // Takes frames 1 to 15: the press, 13 moves and the release.
    sim.DragPath(0, {{10.25f, 10}, {200, 33.3f}, {90, 400}}, 13);
    sim.Tap({50, 50}, 1);
    std::vector<TouchList> lists;
    for (int frame = 1; frame <= 24; ++frame) {
        if (frame == 4) {  // press and release in one frame, then a move of a finger not down
            input.Queue({2, FingerPhase::Down, {1.5f, 2.5f}});
            input.Queue({2, FingerPhase::Up, {3.0f, 2.5f}});
            input.Queue({5, FingerPhase::Move, {1, 1}});
        }
        // Scheduled in full at once for frames 9 to 17. The cancel at frame 12 therefore leaves
        // later moves and a release for a finger that is no longer down, and the replay has to
        // treat them as the live run did.
        if (frame == 9) sim.Drag(3, {300, 300}, {250, 280.125f}, 7);
        if (frame == 12) input.Queue({3, FingerPhase::Cancel, {260, 290}});
        world.Step();
        lists.push_back(Input::Touches());
    }
    EXPECT_GT(writer.EventsWritten(), 20u);
    // Closed before loading, so that the reader sees the whole file.
    writer.Close();
    EXPECT_TRUE(recording.Load(file));
    // Each written event must come back as one entry; a line lost or refused by the reader shows
    // up here.
    EXPECT_EQ(recording.Entries().size(), writer.EventsWritten());
    return lists;
}

// Runs in a world of its own, so nothing but the script can produce touches. The script is fed
// before the first step, since its events start at frame 1.
std::vector<TouchList> Replay(bool multiTouch, const InputScriptReader& reader, int frames) {
    TestWorld world;
    // Script lines hold finger events only, so the multi-touch setting has to be repeated by hand.
    InputSystem::Current().SetMultiTouchEnabled(multiTouch);
    reader.FeedTo(InputSystem::Current());
    std::vector<TouchList> lists;
    for (int frame = 1; frame <= frames; ++frame) {
        world.Step();
        lists.push_back(Input::Touches());
    }
    return lists;
}

// The parameter is whether multi-touch is on, in both the live run and the replay.
class RecordedScript : public ::testing::TestWithParam<bool> {};

TEST_P(RecordedScript, ReplaysToTheSameTouchListsAsTheLiveInput) {
    const bool multiTouch = GetParam();
    InputScriptReader reader;
    const std::vector<TouchList> live = PlayLive(multiTouch, reader);
    EXPECT_EQ(reader.SkippedLines(), 0u);
    const std::vector<TouchList> replayed = Replay(multiTouch, reader, static_cast<int>(live.size()));
    // Fatal, since the loop below indexes both lists with the same i.
    ASSERT_EQ(replayed.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) EXPECT_EQ(replayed[i], live[i]) << "frame " << i + 1;
    // The session is not trivial: several fingers at once with multi-touch, one without.
    std::size_t most = 0;
    for (const TouchList& l : live) most = std::max(most, l.size());
    // Fingers 0 and 1 are both pressed on frame 1, so the longest list has at least two touches
    // with multi-touch on and only one with it off.
    EXPECT_EQ(most > 1, multiTouch);
}

// Named suffixes replace the default ones, so a failure tells which setting it ran with.
INSTANTIATE_TEST_SUITE_P(InputScript, RecordedScript, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MultiTouchOn" : "MultiTouchOff";
                         });

}  // namespace
}  // namespace engine::test
