/*
 * Checks the rule that ties a level's number, its name and its game type code together. The number
 * is the code's position times 100 plus the position of the last letter, and the name is the code
 * followed by that letter in lower case. One test samples named members, one walks the whole range
 * of values in both directions, and one feeds the parser near misses.
 */
#include "core/config/LevelIDs.h"

#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LevelIDsTest, NamedExamplesHaveTheirValuesAndNames) {
    struct Case {
        LevelIDs id;
        int value;
        const char* name;
        const char* code;
    };
    // Codes run from A = 0 to Z = 25 and go on with AA = 26. AC is therefore 28, which makes ACb
    // 2801, and Xq is 23 * 100 + 16 = 2316.
    const Case cases[] = {
        {LevelIDs::Aa, 0, "Aa", "A"},       {LevelIDs::Az, 25, "Az", "A"},
        {LevelIDs::Ba, 100, "Ba", "B"},     {LevelIDs::Ea, 400, "Ea", "E"},
        {LevelIDs::Ef, 405, "Ef", "E"},     {LevelIDs::Za, 2500, "Za", "Z"},
        {LevelIDs::ACa, 2800, "ACa", "AC"}, {LevelIDs::ABb, 2701, "ABb", "AB"},
        {LevelIDs::AGz, 3225, "AGz", "AG"}, {LevelIDs::ACb, 2801, "ACb", "AC"},
        {LevelIDs::Xq, 2316, "Xq", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.id), c.value);
        EXPECT_EQ(ToString(c.id), c.name);
        EXPECT_EQ(GameTypeCode(c.id), c.code);
        EXPECT_EQ(TryParseLevelID(c.name), c.id);
        EXPECT_TRUE(IsValidLevelID(c.value));
    }
}

TEST(LevelIDsTest, ExactlyTheRuleValuesAreMembersAndEachNameRoundTrips) {
    int members = 0;
    for (int value = -1; value <= 3400; ++value) {
        const auto id = static_cast<LevelIDs>(value);
        // The test for value >= 0 is needed on its own: -1 / 100 is 0 and -1 % 100 is -1, so both
        // other conditions would let -1 pass. Remainders from 26 to 99 are gaps between blocks,
        // such as 126.
        const bool expected = value >= 0 && value / 100 <= 32 && value % 100 <= 25;
        ASSERT_EQ(IsValidLevelID(value), expected) << value;
        if (!expected) {
            EXPECT_EQ(ToString(id), "") << value;
            EXPECT_EQ(GameTypeCode(id), "") << value;
            continue;
        }
        ++members;
        const std::string name(ToString(id));
        ASSERT_EQ(TryParseLevelID(name), id) << name;
        // Rebuilds the name from its parts: 2801 has the code "AC" and the remainder 1, which
        // gives 'b' and so "ACb".
        EXPECT_EQ(std::string(GameTypeCode(id)) + static_cast<char>('a' + value % 100), name);
    }
    // 33 codes with 26 letters each make 858 members.
    EXPECT_EQ(members, 858);
    EXPECT_EQ(kLevelIDCount, 858);
}

TEST(LevelIDsTest, ParsingAcceptsOnlyExactNames) {
    // The refused texts include codes without a level letter, wrong case, codes past AG such as
    // "AHa", surrounding blanks, and "400", the number of Ea instead of its name.
    for (const char* text : {"", "a", "A", "AA", "aa", "aA", "AAA", "ACB", "Aaa", "AHa", "BAa", "ZZa", " Aa",
                             "Aa ", "Ea1", "A-", "400", "ea"}) {
        EXPECT_EQ(TryParseLevelID(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace game
