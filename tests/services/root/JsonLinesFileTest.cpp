/*
 * Checks a file of one JSON object per line: Append stamps and writes a line, ReadJsonLines
 * returns those that parse. Append needs the data directory that PlayerPrefs::Open provides, which
 * the second test leaves out on purpose.
 */
#include "services/root/JsonLinesFile.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

TEST(JsonLinesFileTest, AppendsStampedLinesInOrderAndReadsThemBack) {
    engine::test::TestWorld world;
    engine::PlayerPrefs::Open(world.DataDir());
    JsonLinesFile file("backend.jsonl");
    // The byte 0xff cannot occur in UTF-8, and z is placed before a so that sorted members would
    // be noticed.
    EXPECT_TRUE(file.Append({{"type", "event"}, {"z", 1}, {"a", "\xff bad utf-8"}}));
    EXPECT_TRUE(file.Append({{"type", "second"}}));
    // The temporary stream closes at the end of the statement, so this third line is on disk
    // before the file is read.
    std::ofstream(world.DataDir() / "backend.jsonl", std::ios::app) << "not json\n";

    LogCapture log;
    const auto lines = ReadJsonLines(world.DataDir() / "backend.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    auto it = lines[0].begin();
    EXPECT_EQ(it.key(), "timestamp");
    EXPECT_EQ((++it).key(), "type");
    EXPECT_EQ((++it).key(), "z") << "members keep their order";
    EXPECT_EQ(lines[0]["a"], "\xef\xbf\xbd bad utf-8") << "invalid text is replaced, not a failed line";
    EXPECT_EQ(lines[1]["type"], "second");
    EXPECT_TRUE(log.Contains(Level::Error, "backend.jsonl:3: not a JSON line"));
    EXPECT_TRUE(ReadJsonLines(world.DataDir() / "missing.jsonl").empty());
}

TEST(JsonLinesFileTest, WithoutADataDirectoryLinesAreDroppedWithOneWarning) {
    engine::test::TestWorld world;  // the store is not opened: no data path
    LogCapture log;
    JsonLinesFile file("backend.jsonl");
    EXPECT_FALSE(file.Append({{"type", "a"}}));
    EXPECT_FALSE(file.Append({{"type", "b"}}));
    // Two lines were dropped, yet the log has one entry: the second drop is silent.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(Level::Warning, "lines for backend.jsonl are dropped"));
}

}  // namespace
}  // namespace Vantora::Qarvel
