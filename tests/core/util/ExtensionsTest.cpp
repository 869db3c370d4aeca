// The list helpers: random picks (plain, weighted, removing), dealing without repetition,
// counting by identity, and the text and enumeration conversions.

#include "core/util/Extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

// The tests compare with this exact log text, so it has to change together with the message in
// Extensions.
constexpr const char* kEmptyPick = "PickRandom() --> There is no item in the list!";

class ListHelpers : public ::testing::Test {
protected:
    engine::test::TestWorld world;
};

TEST_F(ListHelpers, PickFromAnEmptyListLogsAndReturnsNone) {
    LogCapture capture;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<int> numbers;

    // With nothing to pick, the result is the element type's empty value: an unset Ref here, 0 for
    // the int lists below.
    EXPECT_FALSE(Extensions::PickRandom(objects, true));
    EXPECT_EQ(Extensions::PickRandom(numbers, false, [](const int&) { return 1.0f; }), 0);
    std::vector<int> temp;
    EXPECT_EQ(Extensions::PickRandomNoRepeat(numbers, temp), 0);

    int errors = 0;
    // The comparison adds 1 or 0, so this counts the matching entries. Three empty picks must give
    // three errors, one from each call.
    for (const auto& e : capture.Entries()) errors += e.level == Level::Error && e.text == kEmptyPick;
    EXPECT_EQ(errors, 3);
}

// One draw: r stands for the random number, from 0 up to but not including 1, and expected is the
// index it must land on.
struct WeightedCase {
    std::vector<float> weights;
    float r;
    std::size_t expected;
};

TEST_F(ListHelpers, WeightedIndexSkipsZeroWeightsAndSplitsByShare) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The largest float below 1 is the highest r a draw can give, where rounding could push the
    // pick past the last weighted element.
    const float justBelowOne = std::nextafter(1.0f, 0.0f);
    // The pick scales r by the sum of the positive weights. For {1, 0, 3} and r = 0.25 the target
    // is 1 of 4: element 0 covers 0 up to 1 without the 1 itself, element 1 covers nothing, so
    // element 2 is picked. With no positive weight r is scaled by the size instead: 0.6 of 4 is
    // 2.4, which gives index 2.
    const std::vector<WeightedCase> cases = {
        {{0, 0, 5}, 0.0f, 2},  // r = 0 must not land on a zero-weight first element
        {{0, 0, 5}, justBelowOne, 2},
        {{1, 1}, 0.4999f, 0},
        {{1, 1}, 0.5f, 1},  // the boundary belongs to the next element
        {{1, 0, 3}, 0.25f, 2},
        {{2, -1, nan, 0, 2}, 0.0f, 0},  // negative and NaN weigh nothing
        {{2, -1, nan, 0, 2}, 0.5f, 4},
        {{5, 0}, justBelowOne, 0},
        {{0, 0, 0, 0}, 0.0f, 0},  // no positive weight: uniform by r
        {{0, 0, 0, 0}, 0.6f, 2},
        {{0, 0, 0, 0}, justBelowOne, 3},
    };
    for (const WeightedCase& c : cases) {
        EXPECT_EQ(Extensions::PickWeightedIndex(c.weights, c.r), c.expected) << "r = " << c.r;
    }
}

TEST_F(ListHelpers, WeightedAndUniformPicksOverManyDraws) {
    std::vector<std::string> items = {"a", "b", "c"};
    const auto weight = [](const std::string& s) { return s == "c" ? 5.0f : 0.0f; };
    for (int i = 0; i < 500; ++i) ASSERT_EQ(Extensions::PickRandom(items, false, weight), "c");

    // All-zero weights and no weight function both pick every element about equally often.
    std::vector<int> four = {0, 1, 2, 3};
    std::map<int, int> zeroWeighted, plain;
    for (int i = 0; i < 4000; ++i) {
        ++zeroWeighted[Extensions::PickRandom(four, false, [](const int&) { return 0.0f; })];
        ++plain[Extensions::PickRandom(four)];
    }
    for (int v : four) {
        // An even pick has a standard deviation of about 27 in 4000 draws over four elements, so a
        // margin of 150 lets chance through but not a real bias. An element that was not drawn at
        // all reads as 0 and fails.
        EXPECT_NEAR(zeroWeighted[v], 1000, 150) << v;
        EXPECT_NEAR(plain[v], 1000, 150) << v;
    }
    EXPECT_EQ(four.size(), 4u) << "nothing removed unless asked";
}

TEST_F(ListHelpers, PickWithRemovalTakesThePickedElementOut) {
    std::vector<int> items = {10, 20, 30};
    std::multiset<int> picked;
    while (!items.empty()) {
        const std::size_t before = items.size();
        const int p = Extensions::PickRandom(items, true);
        picked.insert(p);
        ASSERT_EQ(items.size(), before - 1);
        // This holds only because the three values differ; with duplicates, another copy of the
        // picked value could remain.
        EXPECT_EQ(Extensions::CheckCountOfItem(items, p), 0);
    }
    EXPECT_EQ(picked, (std::multiset<int>{10, 20, 30}));
}

TEST_F(ListHelpers, NoRepeatDealsEachElementOnceBetweenRefills) {
    const std::vector<int> original = {1, 2, 3, 4};
    // The caller keeps the list of elements still to be dealt and passes it to each call. An empty
    // one is refilled from the original, so the fifth call starts the second round.
    std::vector<int> temp;
    for (int round = 0; round < 3; ++round) {
        std::set<int> dealt;
        for (int i = 0; i < 4; ++i) dealt.insert(Extensions::PickRandomNoRepeat(original, temp));
        EXPECT_EQ(dealt, (std::set<int>{1, 2, 3, 4})) << "round " << round;
        EXPECT_TRUE(temp.empty());
    }

    // With 3 excluded, each refill deals the other three.
    for (int round = 0; round < 3; ++round) {
        std::set<int> dealt;
        // The list is empty here after the full rounds above, so the first call refills it under
        // the exclusion. Three deals per round use it up again, and a 3 left inside would show up
        // in one of the sets.
        for (int i = 0; i < 3; ++i) dealt.insert(Extensions::PickRandomNoRepeat(original, temp, {3}));
        EXPECT_EQ(dealt, (std::set<int>{1, 2, 4})) << "round " << round;
    }
}

TEST_F(ListHelpers, NoRepeatStillDealsWhenTheExclusionsCoverEverything) {
    LogCapture capture;
    const std::vector<int> original = {7, 8};
    std::vector<int> temp;
    std::set<int> dealt;
    // Excluding both elements would leave nothing to deal, so the exclusions give way: both are
    // dealt once, and the empty-list error is not logged.
    for (int i = 0; i < 2; ++i) dealt.insert(Extensions::PickRandomNoRepeat(original, temp, {7, 8}));
    EXPECT_EQ(dealt, (std::set<int>{7, 8}));
    EXPECT_FALSE(capture.Contains(Level::Error, kEmptyPick));
}

TEST_F(ListHelpers, CountIsByIdentityForObjectsAndByValueOtherwise) {
    // Both objects carry the same name, so a comparison by name would count 3 instead of 2 and 1.
    engine::Ref<engine::GameObject> a(engine::GameObject::Create("Same"));
    engine::Ref<engine::GameObject> b(engine::GameObject::Create("Same"));
    const std::vector<engine::Ref<engine::GameObject>> objects = {a, b, a};
    EXPECT_EQ(Extensions::CheckCountOfItem(objects, a), 2);
    EXPECT_EQ(Extensions::CheckCountOfItem(objects, b), 1);
    EXPECT_EQ(Extensions::CheckCountOfItem(objects, engine::Ref<engine::GameObject>()), 0);

    const std::vector<std::string> texts = {"x", "y", "x"};
    EXPECT_EQ(Extensions::CheckCountOfItem(texts, std::string("x")), 2);
}

TEST_F(ListHelpers, ParseIntegerTexts) {
    LogCapture capture;
    EXPECT_EQ(Extensions::ParseStringListValuesToInts({"3", "", "12"}), (std::vector<int>{3, 12}));
    // Spaces around a number and a single leading sign are accepted, and a text of spaces alone
    // counts as empty.
    EXPECT_EQ(Extensions::ParseStringListValuesToInts({" 7 ", "+4", "-2", "  "}),
              (std::vector<int>{7, 4, -2}));
    EXPECT_TRUE(capture.Entries().empty()) << "empty texts are skipped silently";

    // Each text fails in its own way: no digits, a fraction, a value above the int limit of
    // 2147483647, trailing characters, and two doubled signs.
    const std::vector<std::string> bad = {"abc", "1.5", "99999999999", "3x", "+-1", "--2"};
    std::vector<std::string> withGood = bad;
    // The good text sits between bad ones, which shows that a bad text is dropped and the ones
    // after it are still read.
    withGood.insert(withGood.begin() + 2, "5");
    EXPECT_EQ(Extensions::ParseStringListValuesToInts(withGood), (std::vector<int>{5}));
    for (const std::string& text : bad) {
        EXPECT_TRUE(capture.Contains(Level::Warning, "\"" + text + "\"")) << text;
    }
}

enum class Shade : int { Light = 0, Dark = 1 };
// A type narrower than int, to show that the conversion also works when the underlying type is not
// int.
enum class Small : unsigned char { A = 0 };

TEST_F(ListHelpers, EnumerationListsConvertBothWaysIncludingUnnamedValues) {
    // Shade has a fixed underlying type of int, so 42 and -3 are valid values without a name, and
    // they must pass through unchanged.
    const std::vector<Shade> shades = {Shade::Dark, Shade::Light, static_cast<Shade>(42)};
    EXPECT_EQ(Extensions::ConvertListValuesToInt(shades), (std::vector<int>{1, 0, 42}));
    EXPECT_EQ(
        Extensions::ConvertIntegerListValuesToEnum<Shade>({1, 0, 42, -3}),
        (std::vector<Shade>{Shade::Dark, Shade::Light, static_cast<Shade>(42), static_cast<Shade>(-3)}));
    EXPECT_EQ(Extensions::ConvertIntegerListValuesToEnum<Small>({0}), (std::vector<Small>{Small::A}));
}

}  // namespace
}  // namespace game
