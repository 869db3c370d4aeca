// The game's executable started as a child process: how each kind of start-up ends.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/storage/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Ending {
    bool exited = false;  // false: ended by a signal (an abort, a crash)
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the game with `args`, its output streams going to files in `dir`.
Ending RunGame(const std::vector<std::string>& args, const fs::path& dir) {
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = CG_GAME_EXECUTABLE;
    std::vector<char*> argv{program.data()};
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    Ending ending;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(spawned, 0) << "cannot start " << program;
    if (spawned != 0) return ending;
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    ending.exited = WIFEXITED(status);
    ending.status = ending.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    ending.out = ReadAll(out);
    ending.err = ReadAll(err);
    return ending;
}

struct StartCase {
    const char* name;
    std::vector<std::string> args;  // "<tmp>" is replaced by the test's directory
    int status;
    const char* says;  // in the output of a run that succeeds, in the one stderr line otherwise
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class GameStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(GameStartTest, EndsWithItsStatus) {
    const StartCase& c = GetParam();
    engine::test::TempDir tmp;
    std::ofstream(tmp.Path() / "a-file") << "not a directory";
    std::vector<std::string> args;
    std::string says = c.says;
    for (std::string arg : c.args) {
        if (const auto at = arg.find("<tmp>"); at != std::string::npos)
            arg.replace(at, 5, tmp.Path().string());
        args.push_back(arg);
    }
    if (const auto at = says.find("<tmp>"); at != std::string::npos) says.replace(at, 5, tmp.Path().string());

    const Ending ending = RunGame(args, tmp.Path());
    ASSERT_TRUE(ending.exited) << "ended by signal " << ending.status << "; stderr:\n" << ending.err;
    EXPECT_EQ(ending.status, c.status) << ending.err;
    if (c.status == 0) {
        EXPECT_NE((ending.out + ending.err).find(says), std::string::npos) << ending.out << ending.err;
    } else {
        EXPECT_TRUE(std::count(ending.err.begin(), ending.err.end(), '\n') == 1 && ending.err.back() == '\n')
            << "not one line:\n"
            << ending.err;
        EXPECT_NE(ending.err.find(says), std::string::npos) << ending.err;
    }
}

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
