/*
 * Checks how the offline manager treats faulty calls, using the same four calls in two states.
 * Before Initialize they leave neither log lines nor records. Afterwards they are checked and
 * logged even while analytics is disabled.
 */
#include "services/analytics/offline/AnalyticManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/services/analytics/NoPlatformLines.h"

namespace Vantora::Qarvel {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

// Matches part of the text, so the searched phrase must tell the two parameter messages apart;
// "SendEvent - Parameter" does not occur in "SendEvent with Value - Parameter".
std::size_t CountErrors(const LogCapture& log, std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        log.Entries().begin(), log.Entries().end(),
        [&](const auto& e) { return e.level == Level::Error && e.text.find(text) != std::string::npos; }));
}

// Two bools in "E" and one in "V" give three parameter errors, and each empty list gives one more.
void SendBadInput(Development::AnalyticManager& m) {
    m.SendEvent("E", EventParameters{{"a", true}, {"b", "ok"}, {"c", false}});
    m.SendEvent("V", EventParameters{{"flag", true}}, 1.0f);
    m.SendEvent("N", std::vector<AnalyticPlatform>{});
    m.SendEvent("NV", 1.0f, std::vector<AnalyticPlatform>{});
}

TEST(OfflineAnalyticManagerTest, BeforeInitializeEverythingReturnsSilently) {
    Development::AnalyticManager manager;
    LogCapture log;
    SendBadInput(manager);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(manager.SentEvents().empty());
}

TEST(OfflineAnalyticManagerTest, OnceInitialisedBadInputIsLoggedEvenWhenDisabled) {
    Development::AnalyticManager manager;
    manager.Initialize();
    manager.EnableAnalytics();
    manager.DisableAnalytics();
    LogCapture log;
    SendBadInput(manager);

    EXPECT_EQ(CountErrors(log, "SendEvent - Parameter type must be string, float, double, int, long"), 2u);
    EXPECT_EQ(
        CountErrors(log,
                    "SendEvent with Value - Parameter type must be string, float, double, int, long : flag"),
        1u);
    Vantora::Qarvel::test::ExpectEachNoPlatformErrorOnce(log);
    // The checked events are still recorded; the empty-list calls are not.
    ASSERT_EQ(manager.SentEvents().size(), 2u);
    // The second record is "V", kept with its value despite the rejected flag.
    EXPECT_EQ(manager.SentEvents()[1].value, 1.0f);
    EXPECT_FALSE(manager.IsEnabled());
}

}  // namespace
}  // namespace Vantora::Qarvel
