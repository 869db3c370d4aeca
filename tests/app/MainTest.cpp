// The game's executable started as a child process: how each kind of start-up ends.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/GameProcess.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using app::test::Ending;
using app::test::RunGame;

struct StartCase {
    const char* name;
    std::vector<std::string> args;  // "<tmp>" is replaced by the test's directory
    int status;
    const char* says;  // in the output of a run that succeeds, in the one stderr line otherwise
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter,
// so a failing case shows its name instead of a dump of the struct's bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class GameStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(GameStartTest, EndsWithItsStatus) {
    const StartCase& c = GetParam();
    engine::test::TempDir tmp;
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the child process starts.
    std::ofstream(tmp.Path() / "a-file") << "not a directory";
    std::vector<std::string> args;
    std::string says = c.says;
    // The loop variable is a copy on purpose: the parameter is const, and the placeholder has to
    // be filled in anew because the directory exists only for this test.
    for (std::string arg : c.args) {
        if (const auto at = arg.find("<tmp>"); at != std::string::npos)
            arg.replace(at, 5, tmp.Path().string());
        args.push_back(arg);
    }
    if (const auto at = says.find("<tmp>"); at != std::string::npos) says.replace(at, 5, tmp.Path().string());

    const Ending ending = RunGame(args, tmp.Path());
    // When the child did not exit by itself, status holds a signal number, so comparing it with an
    // exit status would mean nothing and the test stops here.
    ASSERT_TRUE(ending.exited) << "ended by signal " << ending.status << "; stderr:\n" << ending.err;
    EXPECT_EQ(ending.status, c.status) << ending.err;
    if (c.status == 0) {
        EXPECT_NE((ending.out + ending.err).find(says), std::string::npos) << ending.out << ending.err;
    } else {
        // Counting first keeps back() away from an empty string. Together the two conditions mean
        // one finished line: "a\n" passes, "a\nb" fails on its last character and "a\nb\n" on the
        // count.
        EXPECT_TRUE(std::count(ending.err.begin(), ending.err.end(), '\n') == 1 && ending.err.back() == '\n')
            << "not one line:\n"
            << ending.err;
        EXPECT_NE(ending.err.find(says), std::string::npos) << ending.err;
    }
}

// The last argument turns the case name into a part of the test's name, so a new case needs a
// unique name made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Starts, GameStartTest,
    testing::Values(
        StartCase{"DataDirIsAFile",
                  {"--headless", "--frames", "3", "--data-dir", "<tmp>/a-file"},
                  2,
                  "cannot create data directory '<tmp>/a-file'"},
        // Not even root can create a folder below a regular file.
        StartCase{"DataDirCannotBeCreated",
                  {"--headless", "--frames", "3", "--data-dir", "<tmp>/a-file/sub"},
                  2,
                  "cannot create data directory '<tmp>/a-file/sub'"},
        StartCase{"DataDirEmpty", {"--headless", "--frames", "3", "--data-dir", ""}, 2, "empty path"},
        StartCase{"UnknownOption",
                  {"--headless", "--data-dir", "<tmp>/data", "--no-such-option"},
                  2,
                  "--no-such-option"},
        StartCase{"FramesNotANumber",
                  {"--headless", "--data-dir", "<tmp>/data", "--frames", "many"},
                  2,
                  "--frames: 'many'"},
        StartCase{"Help", {"--help"}, 0, "--data-dir"},
        StartCase{
            "HeadlessRun", {"--headless", "--frames", "3", "--data-dir", "<tmp>/data"}, 0, "ran 3 frames"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
