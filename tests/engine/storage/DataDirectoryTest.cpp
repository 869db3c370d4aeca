/*
 * Checks which directory the game data ends up in and how failures are reported. Resolve takes an
 * optional override and otherwise looks at XDG_DATA_HOME, then HOME, so the tests steer it through
 * those variables. ScopedEnv changes them for one scope and puts them back, because the
 * environment is shared by the whole process. All paths lie below a temporary directory, which
 * keeps the user's real data out of play.
 */
#include "engine/storage/DataDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for the scope, restoring the old value after.
class ScopedEnv {
public:
    // The old value is copied before the change, since the pointer from getenv may become invalid
    // once the variable is set. The name is kept as a bare pointer and must outlive the object,
    // which string literals do.
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that did not exist is removed again. Setting it to an empty string would be a
        // different state.
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

struct ResolveCase {
    const char* name;
    bool withOverride;
    // nullopt unsets the variable, which is a separate case from setting it to something unusable.
    std::optional<std::string> xdg;  // "<tmp>" is replaced by the test's directory
    const char* expected;            // relative to the test's directory
};

void PrintTo(const ResolveCase& c, std::ostream* os) {
    *os << c.name;
}

class DataDirectoryResolveTest : public testing::TestWithParam<ResolveCase> {};

TEST_P(DataDirectoryResolveTest, PicksAndCreatesTheDirectory) {
    const ResolveCase& c = GetParam();
    test::TempDir tmp;
    std::optional<std::string> xdg = c.xdg;
    // The marker is 5 characters long, so "<tmp>/xdg" becomes the temporary path followed by
    // "/xdg". Values without it, such as the relative one, go through unchanged.
    if (xdg && xdg->starts_with("<tmp>")) xdg = tmp.Path().string() + xdg->substr(5);
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg);
    // HOME is redirected in every case, so a wrong fallback cannot reach the real home directory
    // either.
    ScopedEnv homeEnv("HOME", (tmp.Path() / "home").string());

    std::optional<fs::path> overridePath;
    // Two levels that do not exist yet, so parents have to be created as well.
    if (c.withOverride) overridePath = tmp.Path() / "override" / "data";

    std::string error;
    const std::optional<fs::path> resolved = DataDirectory::Resolve(overridePath, error);
    ASSERT_TRUE(resolved) << error;
    const fs::path& dir = *resolved;
    EXPECT_EQ(dir, tmp.Path() / c.expected);
    EXPECT_TRUE(fs::is_directory(dir));
    struct stat info {};
    ASSERT_EQ(::stat(dir.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 gives access to the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "a created data directory must be private";

    // The second call finds the directory in place and must return the same path, as on each later
    // start of the game.
    EXPECT_EQ(DataDirectory::Resolve(overridePath, error), dir) << "resolving an existing directory";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirectoryResolveTest,
    testing::Values(ResolveCase{"OverrideWins", true, "<tmp>/xdg", "override/data"},
                    ResolveCase{"XdgAbsolute", false, "<tmp>/xdg", "xdg/cleaning-game"},
                    ResolveCase{"XdgRelativeIsIgnored", false, "relative/xdg",
                                "home/.local/share/cleaning-game"},
                    ResolveCase{"XdgEmptyIsIgnored", false, "", "home/.local/share/cleaning-game"},
                    ResolveCase{"XdgUnsetUsesHome", false, std::nullopt, "home/.local/share/cleaning-game"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectoryTest, FailuresReportAnErrorNamingThePath) {
    test::TempDir tmp;
    const fs::path file = tmp.Path() / "a-file";
    ASSERT_TRUE(WriteFileAtomically(file, "x"));
    const fs::path readOnly = tmp.Path() / "read-only";
    fs::create_directories(readOnly);
    // Replacing the mode removes write permission for everyone, so no probe or new file can be
    // written there.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    // Root writes through any mode, so the read-only case only says something for other users.
    const bool modesBind = ::access(readOnly.c_str(), W_OK) != 0;

    // Two ways to be no directory: the path itself is a file, or its parent is one and nothing can
    // be created below it.
    std::vector<fs::path> bad{file, file / "below"};
    if (modesBind) bad.push_back(readOnly);
    for (const fs::path& path : bad) {
        std::string error;
        EXPECT_EQ(DataDirectory::Resolve(path, error), std::nullopt) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        // The message has to fit on a single line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::string error;
    // An empty override is an error. It is neither the current directory nor the same as passing
    // nullopt, which means no override.
    EXPECT_EQ(DataDirectory::Resolve(fs::path(), error), std::nullopt);
    EXPECT_FALSE(error.empty());

    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    // Cleared so that the text checked below must come from this call. With both variables unset
    // there is nothing to derive a path from.
    error.clear();
    EXPECT_EQ(DataDirectory::Resolve(std::nullopt, error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // Write permission is needed again before the directory can be removed.
    fs::permissions(readOnly, fs::perms::owner_all, fs::perm_options::replace);
}

}  // namespace
}  // namespace engine
