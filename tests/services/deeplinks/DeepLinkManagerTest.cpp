/*
 * Checks which link DeepLinkManager parses and how it splits the link into parameters. A launch
 * link is parsed when a manager is constructed; without one, the first link activated later is
 * used and further ones are ignored. The parameters are read through a static call, so each case
 * starts in a fresh TestWorld and sets its launch link before it builds the manager.
 */
#include "services/deeplinks/DeepLinkManager.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/platform/DeepLink.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using Expected = std::map<std::string, std::string>;

// Looks up the given keys and keeps those with a non-empty value, so a key that is missing, or was
// skipped while parsing, is left out of the result.
Expected Read(const Expected& keys) {
    Expected out;
    for (const auto& [key, unused] : keys)
        if (auto value = DeepLinkManager::GetDeepLinkParameter(key); !value.empty()) out[key] = value;
    return out;
}

TEST(DeepLinkManagerTest, ParsesTheLaunchLinkToleratingMalformedItems) {
    struct Case {
        std::string link;
        Expected parameters;
        Expected absent;  // keys that must read empty
    };
    // Items are separated by a slash, and key and value by a comma. In "a,1/b/c,3" the item b has
    // no comma and is skipped, while c still reads 3. Text after a second question mark is
    // ignored, as is a third part such as "extra". Braces are stripped from the ends only, so
    // "{b}x" gives the key "b}x". A link above MaxLinkLength yields nothing, not even its valid
    // first item.
    const Case cases[] = {
        {"scheme://host/path?{campaign},{summer}/{level},{12}",
         {{"campaign", "summer"}, {"level", "12"}},
         {}},
        {"game://open?a,1", {{"a", "1"}}, {}},
        {"game://open?{a},{1}/{b},{2}?{c},{3}", {{"a", "1"}, {"b", "2"}}, {{"c", ""}}},
        {"game://open?a,1/b/c,3", {{"a", "1"}, {"c", "3"}}, {{"b", ""}}},
        {"game://open?a,1/a,2", {{"a", "1"}}, {}},
        {"game://open?a,1,extra", {{"a", "1"}}, {}},
        {"game://open?{{a}},{{1}}/{b}x,{y}z", {{"a", "1"}, {"b}x", "y}z"}}, {}},
        {"game://open?,1/{},{2}/", {{"", "1"}}, {}},  // an empty key is a key; the first one wins
        {"game://open/no/query,here", {}, {{"no", ""}, {"query", ""}}},
        {"game://open?a,1/" + std::string(DeepLinkManager::MaxLinkLength, 'x'), {}, {{"a", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.substr(0, 80));
        engine::test::TestWorld world;
        engine::DeepLink::SetLaunchURL(c.link);
        DeepLinkManager manager;
        Expected keys = c.parameters;
        keys.insert(c.absent.begin(), c.absent.end());
        // Keys expected to be absent were added to the lookup, so one of them reading a value
        // makes the maps differ.
        EXPECT_EQ(Read(keys), c.parameters);
    }
}

TEST(DeepLinkManagerTest, WithoutALaunchLinkTakesOnlyTheFirstLinkThatArrives) {
    engine::test::TestWorld world;
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("a"), "") << "nothing parsed yet";
    DeepLinkManager manager;
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("a"), "");

    engine::DeepLink::Activate("game://open?{a},{1}");
    engine::DeepLink::Activate("game://open?{a},{2}/{b},{3}");
    DeepLinkManager again;  // a later manager parses nothing more
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("a"), "1");
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("b"), "");
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("absent"), "");
}

TEST(DeepLinkManagerTest, SkippedItemsAreCountedWithoutLoggingTheLink) {
    engine::test::TestWorld world;
    engine::log::LogCapture capture;
    // The two skipped items are secret-token, which has no comma, and the second a, which repeats
    // a key.
    engine::DeepLink::SetLaunchURL("game://open?secret-token/a,1/a,2");
    DeepLinkManager manager;
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "skipped 2 malformed or repeated items"));
    for (const auto& entry : capture.Entries()) EXPECT_EQ(entry.text.find("secret-token"), std::string::npos);
}

}  // namespace
}  // namespace Vantora::Qarvel
