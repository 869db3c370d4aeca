// The list parsers of remote text values.
#include "remoteconfig/Utilities.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/log/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::log::Level;
using OrvikConfig::Utilities;

// Pins down how text values from the remote configuration become lists, directories and log text.
// The list parsers never reject a whole text: string lists keep odd quotes as content, and number
// lists put 0 in place of a bad piece and log it. The path helpers act on the real file system,
// under a test world's data directory.
TEST(RemoteConfigUtilities, QuotedListsSplitOnQuoteCommaQuote) {
    struct Case {
        std::string text;
        std::vector<std::string> items;
    };
    // The separator is the three characters quote, comma, quote. In the last row the quote after A
    // is followed by B, so it is no separator and stays in the item: A"B, then C.
    const Case cases[] = {
        {R"("A","B","C")", {"A", "B", "C"}},
        {"A,B", {"A,B"}},  // unquoted: one item
        {R"("A")", {"A"}},
        {R"("")", {""}},
        {R"("A","","B")", {"A", "", "B"}},  // empty items stay
        {R"(" A ","B")", {" A ", "B"}},     // blanks kept
        {R"("A","B)", {"A", "B"}},          // closing quote missing
        {R"("A"B","C")", {"A\"B", "C"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Utilities::CSVToStringArray(c.text), c.items) << c.text;
}

TEST(RemoteConfigUtilities, NumberListsKeepOneElementPerPieceAndLogBadOnes) {
    struct Case {
        std::string text;
        std::vector<int> values;
        int errors;
    };
    // A bad piece still takes its place, so "6,16,x,61" keeps 61 at index 3. Empty text counts as
    // one empty piece, hence one 0 and one error, and "1.5" is bad rather than cut to 1.
    const Case cases[] = {
        {"6,16,x,61", {6, 16, 0, 61}, 1},
        {" 7", {7}, 0},
        {"-3,+4", {-3, 4}, 0},
        {"99999999999", {0}, 1},  // overflow
        {"", {0}, 1},
        {"1.5", {0}, 1},
        {"+-5,-+5,++5,+", {0, 0, 0, 0}, 4},  // one sign at most
    };
    for (const auto& c : cases) {
        engine::log::LogCapture capture;
        EXPECT_EQ(Utilities::CSVToIntegerArray(c.text), c.values) << c.text;
        int errors = 0;
        // Counts exact matches of the parser's own message, so other log entries do not disturb
        // the number.
        for (const auto& e : capture.Entries()) {
            if (e.level == Level::Error &&
                e.text == "[CSVToIntegerArray] Comma Separated Values are not in a valid format!")
                ++errors;
        }
        EXPECT_EQ(errors, c.errors) << c.text;
    }
    // The other element types follow the same rules: a leading blank is accepted, and a double
    // sign gives 0.
    EXPECT_EQ(Utilities::CSVToFloatArray("1.5, 2,x,+-2.5"), (std::vector<float>{1.5f, 2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Utilities::CSVToLongArray("+-7,+7"), (std::vector<std::int64_t>{0, 7}));
    // Case does not matter for true and false; any other word here, such as "yes", reads as false.
    EXPECT_EQ(Utilities::CSVToBoolArray("TRUE,false,yes"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Utilities::CSVToLongArray("9000000000,-1"), (std::vector<std::int64_t>{9000000000LL, -1}));
}

TEST(RemoteConfigUtilities, PathDirectoriesAreCreatedForAbsolutePathsOnly) {
    engine::test::TestWorld world;
    const std::filesystem::path root = world.DataDir();
    // The last component is taken as a file name: its parent directories are made, the file itself
    // is not.
    Utilities::CreatePathDirectoriesOfFilePath((root / "a/b/file.json").string());
    EXPECT_TRUE(std::filesystem::is_directory(root / "a/b"));
    EXPECT_FALSE(std::filesystem::exists(root / "a/b/file.json"));
    Utilities::CreatePathDirectories((root / "a/c/d").string());
    EXPECT_TRUE(std::filesystem::is_directory(root / "a/c/d"));

    // A relative path would land in the working directory. The process id keeps the name apart
    // from that of another test process running there.
    const auto relative = "cg-relative-" + std::to_string(::getpid());
    Utilities::CreatePathDirectories(relative + "/x");
    EXPECT_FALSE(std::filesystem::exists(relative));
}

TEST(RemoteConfigUtilities, ElementsToStringAndLogSanitising) {
    EXPECT_EQ(Utilities::ElementsToString(std::vector<int>{1, 2, 3}), "[1, 2, 3]");
    EXPECT_EQ(Utilities::ElementsToString(std::vector<int>{}), "[]");
    // Control characters are dropped, not replaced. The escape stands last in the literal because
    // a hex escape would swallow any hex digits after it.
    EXPECT_EQ(Utilities::SanitizeForLog("a\nb\rc\x1b"), "abc");
    // The limit counts the kept characters; the dots come on top, so a limit of 3 gives 6
    // characters.
    EXPECT_EQ(Utilities::SanitizeForLog("abcdef", 3), "abc...");
}

}  // namespace
