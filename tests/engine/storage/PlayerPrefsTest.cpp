/*
 * Checks that the static PlayerPrefs calls act on a store tied to the current TestWorld. One test
 * opens it on the world's data directory and reads the values back from a second world. The other
 * never opens it and relies on the in-memory store.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

TEST(PlayerPrefsTest, StoreBelongsToTheWorldAndPersistsInItsDirectory) {
    // Declared outside the block because the path is still needed after the first world has ended.
    std::filesystem::path dir;
    {
        test::TestWorld world;
        dir = world.DataDir();
        PlayerPrefs::Open(dir);
        EXPECT_TRUE(PlayerPrefs::IsOpen());
        EXPECT_EQ(PlayerPrefs::DataPath(), dir);
        PlayerPrefs::SetInt("__SCORESAVEKEY__", 500);
        PlayerPrefs::SetString("name", "x");
        // A second world on the same directory (kept alive by copying it aside) reads it back.
        std::filesystem::copy(dir, dir.string() + "-copy", std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path copy = dir.string() + "-copy";
    {
        test::TestWorld world;
        // The new world starts with a closed store, so nothing read below can be left over in
        // memory from the first one.
        EXPECT_FALSE(PlayerPrefs::IsOpen());
        PlayerPrefs::Open(copy);
        EXPECT_EQ(PlayerPrefs::GetInt("__SCORESAVEKEY__"), 500);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "x");
        EXPECT_TRUE(PlayerPrefs::HasKey("name"));
        PlayerPrefs::DeleteKey("name");
        EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    }
    // The copy lies beside the first world's directory, not inside it, so it is removed here.
    std::filesystem::remove_all(copy);
}

TEST(PlayerPrefsTest, UnopenedStoreIsInMemoryAndWarnsOnce) {
    test::TestWorld world;
    log::LogCapture capture;
    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("b", 2);
    int warnings = 0;
    // Two writes and a read must add up to one warning. Other log levels are not counted.
    for (const auto& entry : capture.Entries()) warnings += entry.level == log::Level::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine
