// The overlay number texts: fixed-point with halves rounded away from zero after the float is
// taken to 7 significant digits, and the shortest round-trip text.

#include "core/dev/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace game {
namespace {

struct FixedCase {
    float value;
    int decimals;
    const char* expected;
};

TEST(NumberText, FixedPoint) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<FixedCase> cases = {
        {60.5f, 0, "61"},  // printf gives "60" (ties to even)
        {59.49f, 0, "59"},         {16.666666f, 1, "16.7"},
        {2.25f, 1, "2.3"},   // an exact binary half: printf gives "2.2"
        {0.05f, 1, "0.1"},   // 0.0500000007 at 7 digits is 0.05000000
        {9.96f, 1, "10.0"},  // the carry reaches a new digit
        {999.5f, 0, "1000"},       {0.0f, 1, "0.0"},
        {0.04f, 0, "0"},           {1234567.0f, 1, "1234567.0"},
        {3.0e9f, 0, "3000000000"}, {0.0001234f, 3, "0.000"},
        {inf, 0, "Infinity"},      {std::numeric_limits<float>::quiet_NaN(), 1, "NaN"},
    };
    for (const FixedCase& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value;
}

TEST(NumberText, ShortestRoundTrip) {
    EXPECT_EQ(ShortestText(0.5f), "0.5");
    EXPECT_EQ(ShortestText(1.0f), "1");
    EXPECT_EQ(ShortestText(0.375f), "0.375");
    EXPECT_EQ(ShortestText(0.0f), "0");
    EXPECT_EQ(ShortestText(128.0f / 60.0f), "2.1333334");
    EXPECT_EQ(ShortestText(std::numeric_limits<float>::infinity()), "Infinity");
}

}  // namespace
}  // namespace game
