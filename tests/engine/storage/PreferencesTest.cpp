/*
 * Tests the key-value store behind the preferences, mostly by closing it and opening the same file
 * again. The fixture gives each test its own directory and one database path, and Open can be
 * called repeatedly on that path. Writes must reach the file without Save, which a killed child
 * process demonstrates. A file that cannot be used is renamed aside for a fresh store, and where
 * no file can be created the values live in memory.
 */
#include "engine/storage/Preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using log::Level;
using log::LogCapture;

class PreferencesTest : public testing::Test {
protected:
    std::unique_ptr<Preferences> Open() { return Preferences::Open(_file); }

    // Finds stores that were moved aside by their name prefix, since the rest of the name is not
    // fixed here.
    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(_dir.Path())) {
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
                copies.push_back(entry.path());
        }
        return copies;
    }

    test::TempDir _dir;
    // Initialised from _dir, so it has to be declared after it.
    fs::path _file = _dir.Path() / "prefs.db";
};

TEST_F(PreferencesTest, TypedValuesWithDefaults) {
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("score"));
    EXPECT_EQ(prefs->GetInt("score"), 0);
    EXPECT_EQ(prefs->GetInt("score", 7), 7);
    EXPECT_EQ(prefs->GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs->GetString("name"), "");
    EXPECT_EQ(prefs->GetString("name", "guest"), "guest");

    prefs->SetInt("score", 42);
    prefs->SetFloat("volume", 0.25f);
    prefs->SetString("name", "Ann");
    EXPECT_TRUE(prefs->HasKey("score"));
    EXPECT_EQ(prefs->GetInt("score", 7), 42);
    EXPECT_EQ(prefs->GetFloat("volume", 0.5f), 0.25f);
    EXPECT_EQ(prefs->GetString("name", "guest"), "Ann");

    prefs->SetInt("score", -3);
    EXPECT_EQ(prefs->GetInt("score"), -3);

    prefs->DeleteKey("score");
    // Deleting a key that was never set is allowed and does nothing.
    prefs->DeleteKey("never-set");
    EXPECT_FALSE(prefs->HasKey("score"));
    EXPECT_EQ(prefs->GetInt("score", 7), 7);
    EXPECT_TRUE(prefs->HasKey("volume"));

    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("volume"));
    EXPECT_FALSE(prefs->HasKey("name"));
    EXPECT_EQ(prefs->GetString("name", "guest"), "guest");
}

TEST_F(PreferencesTest, ReadingAnotherTypeGivesTheDefaultAndSettingReplacesTheType) {
    auto prefs = Open();
    prefs->SetFloat("k", 1.5f);
    // Types are not converted: the stored 1.5 is not read as 1, and the caller's default comes
    // back as if the key were absent.
    EXPECT_EQ(prefs->GetInt("k", 7), 7);
    EXPECT_EQ(prefs->GetString("k", "d"), "d");
    EXPECT_EQ(prefs->GetFloat("k"), 1.5f);

    prefs->SetString("k", "text");
    EXPECT_TRUE(prefs->HasKey("k"));
    EXPECT_EQ(prefs->GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(prefs->GetString("k"), "text");

    prefs->SetInt("k", 9);
    // Closes the first store before the next line. Without it Open would run before the assignment
    // released the old one, and two stores would share the file.
    prefs.reset();
    prefs = Open();
    EXPECT_EQ(prefs->GetInt("k"), 9);
    EXPECT_EQ(prefs->GetString("k", "d"), "d") << "the old type must not survive reopening";
    EXPECT_EQ(prefs->GetFloat("k", -1.0f), -1.0f);
}

TEST_F(PreferencesTest, ValuesSurviveReopening) {
    // The length of 3 keeps the NUL and the "b". It serves as key and value, so neither may be cut
    // at the NUL.
    const std::string nul("a\0b", 3);
    // The quote in this key would end an SQL literal, so the key has to be stored as plain data.
    const std::string injection = "x'); DROP TABLE prefs; --";
    {
        auto prefs = Open();
        prefs->SetInt("min", INT_MIN);
        prefs->SetInt("max", INT_MAX);
        // The smallest positive float. It turns into 0 if it is flushed or written with too few
        // digits.
        prefs->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        prefs->SetFloat("inf", -std::numeric_limits<float>::infinity());
        prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        // A default string_view has a null data pointer. It must be stored as an empty string, so
        // that HasKey is true and the default "d" below is not used.
        prefs->SetString("empty", std::string_view());
        prefs->SetString("", "empty key");
        prefs->SetString(nul, nul);
        prefs->SetString(injection, "ünïcödé ✓");
        prefs->SetInt("deleted", 1);
        prefs->DeleteKey("deleted");
        prefs->Save();
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("min"), INT_MIN);
    EXPECT_EQ(prefs->GetInt("max"), INT_MAX);
    EXPECT_EQ(prefs->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs->GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_TRUE(prefs->HasKey("empty"));
    EXPECT_EQ(prefs->GetString("empty", "d"), "");
    EXPECT_EQ(prefs->GetString(""), "empty key");
    EXPECT_EQ(prefs->GetString(nul), nul);
    EXPECT_EQ(prefs->GetString(injection), "ünïcödé ✓");
    EXPECT_FALSE(prefs->HasKey("deleted"));

    prefs->DeleteAll();
    prefs.reset();
    // Clearing has to reach the file too, not just the open store.
    EXPECT_FALSE(Open()->HasKey("min"));
}

TEST_F(PreferencesTest, SurvivesAKillRightAfterSetting) {
    // The child inherits _file and works on the same path as the parent.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No Save, no destructor: the process dies with the store open.
        auto prefs = Open();
        prefs->SetInt("coins", 1234);
        prefs->SetFloat("volume", 0.75f);
        prefs->SetString("tool", "sponge");
        // SIGKILL cannot be caught, so no cleanup code runs. What survives must have been handed
        // to the system by the setters themselves.
        raise(SIGKILL);
        // Reached only if raise returns. It ends the child without destructors, so the child
        // neither deletes the shared directory nor carries on with the remaining tests.
        _exit(1);
    }
    int status = 0;
    // Waiting makes sure that the child is gone before the parent opens the store.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Rules out a child that ended some other way, for instance by crashing before its writes.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("coins"), 1234);
    EXPECT_EQ(prefs->GetFloat("volume"), 0.75f);
    EXPECT_EQ(prefs->GetString("tool"), "sponge");
}

enum class Damage { GarbageBytes, DamagedPages, Folder };

struct DamageCase {
    const char* name;
    Damage damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class PreferencesDamageTest : public PreferencesTest, public testing::WithParamInterface<DamageCase> {
protected:
    // Returns the damaged file's bytes (empty for a folder).
    std::string Inflict(Damage damage) {
        switch (damage) {
            case Damage::GarbageBytes:
                EXPECT_TRUE(WriteFileAtomically(_file, "this is not a database, just some bytes"));
                break;
            case Damage::DamagedPages: {
                {
                    // The inner scope closes the store, so the file is complete before its raw
                    // bytes are read.
                    auto prefs = Open();
                    for (int i = 0; i < 500; ++i)
                        prefs->SetString("key" + std::to_string(i), std::string(40, 'v'));
                }
                std::string bytes = *ReadFile(_file);
                // Makes sure there is plenty of content beyond the first 4096 bytes, which are
                // left intact below.
                EXPECT_GT(bytes.size(), 3 * 4096u);
                // The file still begins like a valid store, so the damage has to be noticed
                // further in. Each seventh byte is overwritten by the low byte of i * 31: offset
                // 4103 gives 127193, which leaves 217.
                for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
                EXPECT_TRUE(WriteFileAtomically(_file, bytes));
                break;
            }
            case Damage::Folder:
                // The child folder makes the path a directory that is not empty, so a plain remove
                // could not clear it.
                fs::create_directories(_file / "inside");
                return {};
        }
        return *ReadFile(_file);
    }
};

TEST_P(PreferencesDamageTest, IsMovedAsideAndAFreshStoreStarts) {
    // Done before capturing starts, so that messages from building the damaged store are not
    // counted.
    const std::string damaged = Inflict(GetParam().damage);

    LogCapture capture;
    auto prefs = Open();
    EXPECT_TRUE(capture.Contains(Level::Error, "unusable"));
    // The damaged pages case did write key1, so this also shows that nothing is carried over from
    // the old file.
    EXPECT_FALSE(prefs->HasKey("key1"));
    EXPECT_EQ(prefs->GetInt("coins", 5), 5);

    const auto copies = CorruptCopies();
    // Stops the test on a mismatch, because copies[0] is read next.
    ASSERT_EQ(copies.size(), 1u);
    if (GetParam().damage != Damage::Folder) {
        // The old file must be kept byte for byte, so that its content can still be examined.
        EXPECT_EQ(ReadFile(copies[0]), damaged);
    }

    // The fresh store is a real file, not the in-memory fallback.
    prefs->SetInt("coins", 8);
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("coins"), 8);
    // Still one copy: reopening accepted the fresh store and did not move it aside as well.
    EXPECT_EQ(CorruptCopies().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, PreferencesDamageTest,
                         testing::Values(DamageCase{"GarbageBytes", Damage::GarbageBytes},
                                         DamageCase{"DamagedPages", Damage::DamagedPages},
                                         DamageCase{"Folder", Damage::Folder}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, FallsBackToMemoryWhenNoStoreCanBeCreated) {
    // The parent folder does not exist, so a database file cannot be created at this path.
    const fs::path impossible = _dir.Path() / "missing-folder" / "prefs.db";
    LogCapture capture;
    auto prefs = Preferences::Open(impossible);
    EXPECT_TRUE(capture.Contains(Level::Error, "in memory"));

    prefs->SetInt("coins", 3);
    EXPECT_EQ(prefs->GetInt("coins"), 3);
    // Open must not create the missing folder on its own.
    EXPECT_FALSE(fs::exists(impossible.parent_path()));
}

}  // namespace
}  // namespace engine
