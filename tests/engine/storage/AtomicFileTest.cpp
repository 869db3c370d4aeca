/*
 * Exercises whole-file replacement and reading on a real temporary directory. Each test builds a
 * folder, writes through WriteFileAtomically and reads back with ReadFile, which gives nullopt
 * when there is no content to return. The failure cases put an obstacle in the way of a write,
 * then check three things together: the false result with its log entry, the untouched old file,
 * and the absence of temporary files.
 */
#include "engine/storage/AtomicFile.h"

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using log::Level;
using log::LogCapture;

// Counts direct children, subfolders included. The iterator leaves out the dot entries, so a
// folder with one file gives 1.
int CountEntries(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(AtomicFileTest, WritesAndReplacesWholeContent) {
    test::TempDir dir;
    const fs::path file = dir.Path() / "save.bin";
    // A missing file reads as nullopt, which callers can tell from the empty string an empty file
    // gives further down.
    EXPECT_EQ(ReadFile(file), std::nullopt);

    // The explicit length keeps the bytes behind the NUL. Built from the literal alone, the string
    // would stop after "first".
    const std::string binary("first\0with a NUL and more bytes", 31);
    ASSERT_TRUE(WriteFileAtomically(file, binary));
    EXPECT_EQ(ReadFile(file), binary);

    // Shorter than the content before it, so any old bytes left at the end would show.
    ASSERT_TRUE(WriteFileAtomically(file, "short"));
    EXPECT_EQ(ReadFile(file), "short");
    ASSERT_TRUE(WriteFileAtomically(file, ""));
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_EQ(CountEntries(dir.Path()), 1) << "a temporary file was left behind";
}

TEST(AtomicFileTest, StaleTemporaryFileOfSamePidIsReplaced) {
    test::TempDir dir;
    const fs::path file = dir.Path() / "save.bin";
    fs::path stale = file;
    // Temporary names are the target's name plus ".tmp-" and the process id. Ids are reused, so a
    // file left by a dead process can carry exactly the name this process needs.
    stale += ".tmp-" + std::to_string(::getpid());
    ASSERT_TRUE(WriteFileAtomically(stale, "left by a killed process"));

    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadFile(file), "new");
    // The leftover's name is reused for the new content and then renamed onto the target, so
    // nothing may remain under it.
    EXPECT_FALSE(fs::exists(stale));
}

enum class Obstacle { MissingFolder, TargetIsFolder, ReadOnlyFolder };

struct FailureCase {
    const char* name;
    Obstacle obstacle;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicFileFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(AtomicFileFailureTest, ReturnsFalseLogsAndKeepsOldFile) {
    test::TempDir dir;
    const fs::path folder = dir.Path() / "folder";
    fs::path target = folder / "save.bin";
    fs::create_directories(folder);
    // Written before the obstacle is set up, since the last case makes this very folder
    // unwritable.
    ASSERT_TRUE(WriteFileAtomically(target, "old"));

    switch (GetParam().obstacle) {
        case Obstacle::MissingFolder:
            target = dir.Path() / "missing" / "save.bin";
            break;
        case Obstacle::TargetIsFolder:  // the temporary file is written, then the rename fails
            target = folder / "sub";
            // A file cannot be renamed onto a directory, so the failure comes late and the
            // finished temporary file has to be removed.
            fs::create_directories(target / "inside");
            break;
        case Obstacle::ReadOnlyFolder:
            // Read and execute still allow listing and entering the folder, but creating a file in
            // it needs write permission.
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            if (::access(folder.c_str(), W_OK) == 0) {
                // Skipping leaves the test here, so the permissions are put back first. Otherwise
                // the folder's content could not be deleted.
                fs::permissions(folder, fs::perms::owner_all);
                GTEST_SKIP() << "running with privileges that ignore folder permissions";
            }
            break;
    }

    // Capture starts after the setup, so the error found below comes from the failing write.
    LogCapture capture;
    EXPECT_FALSE(WriteFileAtomically(target, "new"));
    fs::permissions(folder, fs::perms::owner_all);

    EXPECT_TRUE(capture.Contains(Level::Error, target.string()));
    EXPECT_EQ(ReadFile(folder / "save.bin"), "old");
    // Recursive, because the folder that would hold a leftover differs between the cases.
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, AtomicFileFailureTest,
                         testing::Values(FailureCase{"MissingFolder", Obstacle::MissingFolder},
                                         FailureCase{"TargetIsFolder", Obstacle::TargetIsFolder},
                                         FailureCase{"ReadOnlyFolder", Obstacle::ReadOnlyFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileTest, ReadingAFolderFailsWithAnError) {
    test::TempDir dir;
    LogCapture capture;
    // A folder exists but has no bytes to read, so the result is nullopt as for a missing file,
    // here with an error that names the path.
    EXPECT_EQ(ReadFile(dir.Path()), std::nullopt);
    EXPECT_TRUE(capture.Contains(Level::Error, dir.Path().string()));
}

}  // namespace
}  // namespace engine
