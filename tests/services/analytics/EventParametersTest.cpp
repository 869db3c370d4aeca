// Event parameters keep each value's own kind.
#include "services/analytics/EventParameters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Vantora::Qarvel::EventParameters;
using Vantora::Qarvel::EventValue;

// The requires expression turns a rejected Add call into false instead of a compile error. That
// works because the argument type is a template parameter.
template <class T>
constexpr bool kAddCompiles = requires(EventParameters p, T value) {
    p.Add("x", value);
};

static_assert(kAddCompiles<int> && kAddCompiles<std::int64_t> && kAddCompiles<double> &&
              kAddCompiles<float> && kAddCompiles<bool> && kAddCompiles<const char*> &&
              kAddCompiles<std::string>);
static_assert(!kAddCompiles<std::uint64_t>, "an unsigned 64-bit value fits no kind without loss");

TEST(EventParameters, AddKeepsEachArgumentsKind) {
    EventParameters p;
    p.Add("int", 7);
    p.Add("long", std::int64_t{1} << 40);
    p.Add("double", 2.5);
    p.Add("float", 0.5f);
    p.Add("bool", true);
    p.Add("text", "Game");
    EXPECT_EQ(p, (EventParameters{{"int", EventValue(std::int64_t{7})},
                                  {"long", EventValue(std::int64_t{1} << 40)},
                                  {"double", EventValue(2.5)},
                                  {"float", EventValue(0.5)},
                                  {"bool", EventValue(true)},
                                  {"text", EventValue(std::string("Game"))}}));
}

// The second "a" also changes kind, from integer to bool, yet keeps first place and adds no entry.
TEST(EventParameters, AddingAKeyAgainReplacesItsValueInPlace) {
    EventParameters p;
    p.Add("a", 1);
    p.Add("b", 2);
    p.Add("a", false);
    ASSERT_EQ(p.Count(), 2u);
    EXPECT_EQ(p.begin()->first, "a");
    EXPECT_EQ(*p.Find("a"), EventValue(false));
}

}  // namespace
