/*
 * Covers the user properties and the revenue milestones sent through the analytics manager. The
 * fixture installs an offline manager as the shared one and keeps a pointer to it, so tests read
 * back what the code under test sent. Running totals and the last milestone live in PlayerPrefs,
 * which is why repeating a call sends nothing new and why a later launch continues from the stored
 * values. Milestones lie on a grid whose step widens as the value grows.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/root/Qarvel.h"
#include "services/userproperties/FirebaseUserAnalytics.h"
#include "services/userproperties/FirebaseUserProperties.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using engine::PlayerPrefs;

class UserPropertiesTest : public ::testing::Test {
protected:
    UserPropertiesTest() {
        PlayerPrefs::Open(world.DataDir());
        recorder->Initialize();
        Qarvel::InstallAnalyticManager(recorder);
    }

    // Keeps the sending order, which the milestone tests rely on.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : recorder->SentEvents()) names.push_back(e.name);
        return names;
    }

    engine::test::TestWorld world;
    // Shared with Qarvel after installation, so the records stay readable from the test.
    std::shared_ptr<Development::AnalyticManager> recorder = std::make_shared<Development::AnalyticManager>();
};

// The values fit rounding to thousandths first and then stepping down: 0.4449 becomes 0.445 and
// stays, while 0.4431 becomes 0.443 and drops to 0.44. The step is 0.001 below 0.05, 0.002 up to
// 0.1, 0.005 up to 0.6 and 0.01 from there on. The negative value passes through unchanged.
TEST(FirebaseUserAnalyticsGridTest, ProcessDoubleSnapsDownOntoTheGrid) {
    const std::pair<double, double> cases[] = {
        {0.0437, 0.044}, {0.077, 0.076}, {0.098, 0.098}, {0.123, 0.12}, {0.128, 0.125}, {0.4431, 0.44},
        {0.4449, 0.445}, {0.7, 0.7},     {0.736, 0.73},  {0.05, 0.05},  {0.0505, 0.05}, {0.6, 0.6},
        {1.009, 1.0},    {2.345, 2.34},  {0.0, 0.0},     {-0.2, -0.2},
    };
    // Compared with a tolerance of a few units in the last place, since most of these decimals
    // have no exact binary form.
    for (const auto& [value, expected] : cases)
        EXPECT_DOUBLE_EQ(FirebaseUserAnalytics::ProcessDouble(value), expected) << value;
}

// Three decimals are written even for 1.25, so names on the grid have the same number of digits
// after the f.
TEST(FirebaseUserAnalyticsGridTest, EventNamesWriteThePointAsF) {
    EXPECT_EQ(FirebaseUserAnalytics::EventName(0.005), "QV_conv_est_0f005");
    EXPECT_EQ(FirebaseUserAnalytics::EventName(1.25), "QV_conv_est_1f250");
}

TEST_F(UserPropertiesTest, MilestonesFromTheLastRecordedUpToTheTotalOnce) {
    // The stored milestone counts as already sent, so the list starts one step above it at 0.049.
    // The total 0.0561 snaps to 0.056, which is both the last event and the new stored value.
    PlayerPrefs::SetString("LastSentEstLTV", "0.048");
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(0.0561);
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"QV_conv_est_0f049", "QV_conv_est_0f050", "QV_conv_est_0f052",
                                        "QV_conv_est_0f054", "QV_conv_est_0f056"}));
    EXPECT_EQ(recorder->SentEvents()[0].platforms, std::vector<AnalyticPlatform>{AnalyticPlatform::Firebase});
    EXPECT_EQ(PlayerPrefs::GetString("LastSentEstLTV"), "0.056");

    // The second call with the same total finds its milestone already stored and has nothing to
    // send.
    recorder->ClearRecords();
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(0.0561);
    EXPECT_TRUE(recorder->SentEvents().empty());
}

TEST_F(UserPropertiesTest, FreshInstallationGridUpToOne) {
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(1.0);
    const auto names = EventNames();
    // The grid adds up as 50 values from 0.000 to 0.049, 25 to 0.098, 100 to 0.595 and 41 to
    // 1.000. The assertion is fatal because front and back below need a non-empty list.
    ASSERT_EQ(names.size(), 216u);
    // Gives the position of a name, or the list's size when it is absent. Two absent names would
    // compare as size against size plus one, so they cannot pass by accident.
    const auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_EQ(names.front(), "QV_conv_est_0f000");
    // Where the steps change: 0.001 -> 0.002 -> 0.005 -> 0.01.
    EXPECT_EQ(at("QV_conv_est_0f050"), at("QV_conv_est_0f049") + 1);
    EXPECT_EQ(at("QV_conv_est_0f052"), at("QV_conv_est_0f050") + 1);
    EXPECT_EQ(at("QV_conv_est_0f100"), at("QV_conv_est_0f098") + 1);
    EXPECT_EQ(at("QV_conv_est_0f105"), at("QV_conv_est_0f100") + 1);
    EXPECT_EQ(at("QV_conv_est_0f600"), at("QV_conv_est_0f595") + 1);
    EXPECT_EQ(at("QV_conv_est_0f610"), at("QV_conv_est_0f600") + 1);
    EXPECT_EQ(names.back(), "QV_conv_est_1f000");
}

// Each undisclosed count pushes its own total first and then the combined one: after 2 rewarded
// and 3 interstitial, ALL is 5. The banner count has no combined property.
TEST_F(UserPropertiesTest, CountsPushTheirTotalsAndPersist) {
    FirebaseUserProperties::Increase_QV_undisclosed_RV(1);
    FirebaseUserProperties::Increase_QV_undisclosed_RV(1);
    FirebaseUserProperties::Increase_QV_undisclosed_INT(3);
    FirebaseUserProperties::Increase_QV_count_Banner(1);
    EXPECT_EQ(recorder->UserProperties(), (UserPropertyList{{"QV_undisclosed_RV", "1"},
                                                            {"QV_undisclosed_ALL", "1"},
                                                            {"QV_undisclosed_RV", "2"},
                                                            {"QV_undisclosed_ALL", "2"},
                                                            {"QV_undisclosed_INT", "3"},
                                                            {"QV_undisclosed_ALL", "5"},
                                                            {"QV_count_Banner", "1"}}));
    EXPECT_EQ(PlayerPrefs::GetInt("QV_undisclosed_RV"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("QV_count_Banner"), 1);
}

// The pushed text has a fixed six decimals, while the stored text is the shorter 0.0125. The
// combined value is the sum of both kinds, 0.5125.
TEST_F(UserPropertiesTest, EstimatedValuesPushSixDecimalsAndStoreTheGeneralForm) {
    FirebaseUserProperties::Increase_QV_estLTV_INT(0.0125);
    FirebaseUserProperties::Increase_QV_estLTV_RV(0.5);
    EXPECT_EQ(recorder->UserProperties(), (UserPropertyList{{"QV_estLTV_INT", "0.012500"},
                                                            {"QV_estLTV_ALL", "0.012500"},
                                                            {"QV_estLTV_RV", "0.500000"},
                                                            {"QV_estLTV_ALL", "0.512500"}}));
    EXPECT_EQ(PlayerPrefs::GetString("QV_estLTV_INT"), "0.0125");
    EXPECT_DOUBLE_EQ(FirebaseUserProperties::QV_estLTV_ALL_DOUBLE(), 0.5125);
}

TEST(UserPropertiesStoreTest, StoredValuesReadBackInANewWorldAndBadTextReadsAsZero) {
    std::filesystem::path dir;
    {
        engine::test::TestWorld first;
        PlayerPrefs::Open(first.DataDir());
        FirebaseUserProperties::Increase_QV_estLTV_Banner(0.25);
        FirebaseUserProperties::Increase_QV_count_INT(4);
        PlayerPrefs::SetString("QV_estLTV_RV", "0,5");  // a locale's decimal comma is not a number here
        // Writes the values out before the directory is copied, so the copy contains them.
        PlayerPrefs::Save();
        dir = first.DataDir();
        // Copied to a sibling directory while the first world still exists, so the second launch
        // does not depend on what happens to the first world's directory.
        std::filesystem::copy(dir, dir.string() + "-copy", std::filesystem::copy_options::recursive);
    }
    engine::test::TestWorld second;
    PlayerPrefs::Open(dir.string() + "-copy");
    // Opened before the getters run, because the warning about the bad number is raised when the
    // value is read.
    engine::log::LogCapture log;
    EXPECT_EQ(FirebaseUserProperties::QV_estLTV_Banner(), "0.250000");
    EXPECT_EQ(FirebaseUserProperties::QV_count_INT(), "4");
    EXPECT_EQ(FirebaseUserProperties::QV_estLTV_RV(), "0.000000");
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "\"QV_estLTV_RV\" is not a number"));
    EXPECT_EQ(FirebaseUserProperties::QV_Tracker(), "") << "not stored: empty on each launch";
    std::filesystem::remove_all(dir.string() + "-copy");
}

}  // namespace
}  // namespace Vantora::Qarvel
