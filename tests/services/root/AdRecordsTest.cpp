/*
 * Exercises the ad records: how a fill derives precision, estimated value and revenue from its
 * value type and raw revenue, and how a line item name is split to supply a value and a network.
 * SetLineItemName depends on the value type and network name already in the record, so the tests
 * set those first. The remaining tests cover reward text and validity, and the reset of a request.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "services/ads/records/AdRequestData.h"
#include "services/ads/records/AdRequestFillData.h"
#include "services/ads/records/Reward.h"

namespace Vantora::Qarvel {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

TEST(AdRequestFillDataTest, DerivedValuesFollowThePrecisionText) {
    AdRequestFillData fresh;
    EXPECT_EQ(fresh.precision(), 3);
    EXPECT_EQ(fresh.undisclosed(), 1);
    EXPECT_DOUBLE_EQ(fresh.estValue(), -1.0);
    // Revenue is the raw value times 100000, so the unset raw value of -1 shows up as -100000.
    EXPECT_EQ(fresh.revenue(), -100000);

    struct Case {
        const char* valueType;
        double rawRevenue;
        int precision;
        int revenue;
    };
    // The value type selects the precision code and leaves the revenue alone: 0.00123 * 100000 is
    // 123 for "exact" and "Exact" alike.
    const Case cases[] = {
        {"exact", 0.00123, 1, 123},
        {"Exact", 0.00123, 3, 123},  // the match is case-sensitive
        {"publisher_defined", 0.5, 0, 50000},
        {"estimated", 0.5, 2, 50000},
        {"exact", 0.000025, 1, 2},  // 2.5 after the float narrowing: halves go to even
        {"exact", 0.000035, 1, 4},
    };
    for (const Case& c : cases) {
        AdRequestFillData d;
        d.valueType = c.valueType;
        d.rawRevenue = c.rawRevenue;
        EXPECT_EQ(d.precision(), c.precision) << c.valueType;
        EXPECT_EQ(d.revenue(), c.revenue) << c.rawRevenue;
        EXPECT_EQ(d.isExact(), c.precision == 1);
    }
    // With an exact value type the estimated value is the raw revenue itself.
    AdRequestFillData exact;
    exact.valueType = "exact";
    exact.rawRevenue = 0.00123;
    EXPECT_DOUBLE_EQ(exact.estValue(), 0.00123);
}

TEST(AdRequestFillDataTest, LineItemNameRule) {
    struct Case {
        const char* label;
        const char* valueType;
        const char* networkBefore;
        const char* name;
        float parsed;
        const char* networkAfter;
        int formatIssue;
    };
    // Names are split at dashes. In "Int_ab-1-2-3-2_5-NetX" the fifth piece is the value, with the
    // underscore as decimal point, and is divided by 1000: 2.5 becomes 0.0025. The sixth piece is
    // the network, used if none was set before. Exact records leave the parsed value at -1, and
    // with a network already set even the name "whatever" raises no format issue.
    const Case cases[] = {
        {"estimated, no network", "estimated", "", "Int_ab-1-2-3-2_5-NetX", 0.0025f, "NetX", 0},
        {"estimated, network set", "estimated", "Given", "Int_ab-1-2-3-2_5-NetX", 0.0025f, "Given", 0},
        {"five pieces, network set", "publisher_defined", "Given", "Int_ab-1-2-3-7", 0.007f, "Given", 0},
        {"five pieces, no network", "estimated", "", "Int_ab-1-2-3-7", 0.007f, "", 1},
        {"too few pieces", "estimated", "Kept", "a_b-c", -1, "Kept", 1},
        {"value not a number", "estimated", "", "Int_ab-1-2-3-x_y-NetX", -1, "", 1},
        {"no underscore", "estimated", "", "plain-1-2-3-4-5", -1, "", 1},
        {"exact, no network", "exact", "", "Int_ab-1-2-3-4-NetY", -1, "NetY", 0},
        {"exact, network set", "exact", "Given", "whatever", -1, "Given", 0},
        {"exact, marketplace", "exact", "", "the MarketPlace line", -1, "Mopub", 1},
        {"exact, malformed", "exact", "", "no_pieces", -1, "", 1},
        {"unknown precision", "na", "Given", "Int_ab-1-2-3-2_5-NetX", -1, "Undisclosed", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AdRequestFillData d;
        d.valueType = c.valueType;
        d.networkName = c.networkBefore;
        d.rawRevenue = 0.5;
        // A new capture for each case, so a message from an earlier row cannot satisfy this one.
        // The message is expected exactly when formatIssue is 1.
        LogCapture log;
        d.SetLineItemName(c.name);
        EXPECT_EQ(d.lineItemName(), c.name);
        EXPECT_FLOAT_EQ(d.parsedEstValue(), c.parsed);
        EXPECT_EQ(d.networkName, c.networkAfter);
        EXPECT_EQ(d.formatIssue, c.formatIssue);
        EXPECT_EQ(log.Contains(Level::Info, "Qarvel - AdRequestFillData -> Line item name format is wrong!!"),
                  c.formatIssue == 1);
        // An unknown precision also wipes the raw revenue of 0.5 set above.
        if (std::string(c.valueType) == "na") {
            EXPECT_EQ(d.rawRevenue, 0.0);
        }
    }
}

TEST(AdRecordsTest, RewardTextAndValidity) {
    // The double quotes are part of the returned text.
    EXPECT_EQ((Reward{"coins", 5}).ToString(), "\"5 coins\"");
    EXPECT_TRUE((Reward{"coins", 5}).IsValid());
    EXPECT_FALSE((Reward{"", 5}).IsValid());
    EXPECT_FALSE((Reward{"coins", 0}).IsValid());
}

TEST(AdRecordsTest, RequestDataResetForgetsTheLoad) {
    // Starts with values that all differ from the reset ones, so each check below proves a change.
    // An unset start time is -1, not 0.
    AdRequestData data(AdRequestStatus::FILLED, {});
    data.reqStartTime = 3.5f;
    data.fillData = std::make_shared<AdRequestFillData>();
    data.Reset();
    EXPECT_EQ(data.requestStatus, AdRequestStatus::NONE);
    EXPECT_EQ(data.reqStartTime, -1.0f);
    EXPECT_EQ(data.fillData, nullptr);
}

}  // namespace
}  // namespace Vantora::Qarvel
