/*
 * Drives the session and day counters with a clock the tests control, so that time in the
 * background and changes of date need no waiting. Start counts the first session, a resume may
 * count another, and DayCountCalculation compares the stored date with the current one. The counts
 * and the date persist in PlayerPrefs, which is opened before the counter is used. The counter is
 * used through static calls, so each test installs its own clock and the table of background cases
 * opens a new world per row.
 */
#include "services/root/SessionCounter.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using namespace std::chrono;
using engine::log::Level;
using engine::log::LogCapture;

// Builds a time point from calendar parts with no time zone shift. The time defaults to noon,
// which keeps cases that do not care about the hour away from midnight.
SessionCounter::TimePoint At(int y, unsigned mo, unsigned d, int h = 12, int mi = 0, int s = 0) {
    return sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

class SessionCounterTest : public ::testing::Test {
protected:
    SessionCounterTest() {
        engine::PlayerPrefs::Open(world.DataDir());
        // The lambda reads the member at each call, so a test moves time simply by assigning to
        // now.
        SessionCounter::SetClock([this] { return now; });
        changes = SessionCounter::OnSessionCountChanged.Subscribe([this] { ++raised; });
    }

    engine::test::TestWorld world;
    SessionCounter::TimePoint now = At(2026, 3, 14, 9, 30, 5);
    int raised = 0;
    // Declared last and so destroyed first, while the counter its callback increments still
    // exists.
    engine::Subscription changes;
};

TEST_F(SessionCounterTest, TheFirstRunCountsOneSessionOnDayZero) {
    // Run before Start to follow the root's order. It must neither count a session nor raise the
    // session event, since both totals are still 1 afterwards.
    SessionCounter::DayCountCalculation();  // the root's wake
    SessionCounter::Start();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppSessionCount", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSessionDate"), "03/14/2026 09:30:05");
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 0);
    EXPECT_EQ(raised, 1);
}

// The limit is inclusive: 59.9 seconds away counts nothing, 60 seconds counts a session. The pause
// time is not cleared by a resume, so a second resume measures the same absence and counts again.
// A resume with no pause counts too, but before Start nothing does.
TEST(SessionCounterBackgroundTest, AResumeAfterAMinuteInTheBackgroundOrWithoutAPauseIsANewSession) {
    struct Case {
        const char* name;
        bool started;
        bool paused;
        duration<double> away;
        int sessions;  // counted by the resume
        int again;     // counted by a second resume right after it (the last pause is kept)
    };
    const Case cases[] = {
        {"59.9 s away", true, true, duration<double>(59.9), 0, 0},
        {"60 s away", true, true, seconds(60), 1, 1},
        {"an hour away", true, true, hours(1), 1, 1},
        {"a resume without a pause", true, false, seconds(600), 1, 1},
        {"a resume before Start", false, true, seconds(600), 0, 0},
    };
    for (const Case& c : cases) {
        engine::test::TestWorld world;  // a run of its own
        engine::PlayerPrefs::Open(world.DataDir());
        int counted = 0;
        SessionCounter::TimePoint clock = At(2026, 3, 14);
        SessionCounter::SetClock([&] { return clock; });
        if (c.started) SessionCounter::Start();
        // Subscribed after Start, so the session Start counts is not in counted. That is why
        // SessionCount is compared with one more than the resumes when the case was started.
        auto sub = SessionCounter::OnSessionCountChanged.Subscribe([&] { ++counted; });
        if (c.paused) SessionCounter::OnApplicationPause(true);
        // A floating-point duration does not convert implicitly to the clock's integer ticks, so
        // the cast is required. It keeps the fraction that separates 59.9 from 60 seconds.
        clock += duration_cast<system_clock::duration>(c.away);
        SessionCounter::OnApplicationPause(false);
        EXPECT_EQ(counted, c.sessions) << c.name;
        EXPECT_EQ(SessionCounter::SessionCount(), (c.started ? 1 : 0) + c.sessions) << c.name;
        SessionCounter::OnApplicationPause(false);
        EXPECT_EQ(counted, c.sessions + c.again) << c.name << ": a second resume";
    }
}

TEST_F(SessionCounterTest, ANewSessionOnALaterDayRaisesTheDayCount) {
    SessionCounter::Start();
    SessionCounter::OnApplicationPause(true);
    // A day away passes both tests at once: it exceeds the background limit, giving session 2, and
    // it changes the calendar date, giving day count 1.
    now += hours(24);
    SessionCounter::OnApplicationPause(false);
    EXPECT_EQ(SessionCounter::SessionCount(), 2);
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 1);
    EXPECT_EQ(SessionCounter::LastSessionDate(), "03/15/2026 09:30:05");
}

// Dates are compared, not elapsed hours. From 23:59:59 on January 31 to midnight is one second yet
// counts a day, while nearly 24 hours within March 14 count none. A gap of ten days adds 1, not
// 10.
TEST_F(SessionCounterTest, TheDayCountComparesCalendarDays) {
    struct Case {
        const char* stored;
        SessionCounter::TimePoint today;
        int dayCount;
        bool rewritten;  // the stored date becomes now
    };
    const Case cases[] = {
        {"03/14/2026 00:00:01", At(2026, 3, 14, 23, 59, 59), 0, false},  // same day, another hour
        {"01/31/2026 23:59:59", At(2026, 2, 1, 0, 0, 0), 1, true},
        {"12/31/2025 18:00:00", At(2026, 1, 1, 6, 0, 0), 1, true},
        {"02/10/2026 08:00:00", At(2026, 2, 20, 8, 0, 0), 1, true},   // days without play count once
        {"05/01/2026 08:00:00", At(2026, 4, 30, 8, 0, 0), 0, false},  // the clock went back
        {"None", At(2026, 3, 14), 0, true},
    };
    for (const Case& c : cases) {
        // Clears the day count left by the previous row, so each expected value starts from zero.
        // It has to come before the stored date is set, or it would erase that as well.
        engine::PlayerPrefs::DeleteAll();
        SessionCounter::SetLastSessionDate(c.stored);
        now = c.today;
        SessionCounter::DayCountCalculation();
        EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), c.dayCount) << c.stored;
        // A date that is the same or lies in the future stays as stored. The placeholder None is
        // replaced by the current date without counting a day.
        EXPECT_EQ(SessionCounter::LastSessionDate(), c.rewritten ? SessionCounter::FormatDate(now) : c.stored)
            << c.stored;
    }
}

// Each text breaks the form differently: empty, month 14, missing zero padding, February 30, hour
// 24, a T in place of the space, and plain words. The form is therefore strict about both layout
// and range.
TEST_F(SessionCounterTest, AStoredDateThatDoesNotParseIsReplacedAfterAWarning) {
    for (const char* bad : {"", "14/03/2026 09:30:05", "3/14/2026 9:30:05", "02/30/2026 10:00:00",
                            "03/14/2026 24:00:00", "03/14/2026T09:30:05", "yesterday"}) {
        // A non-zero count shows that a bad date leaves it alone: it is neither reset to 0 nor
        // raised to 5.
        SessionCounter::SetConsecutiveDayCount(4);
        SessionCounter::SetLastSessionDate(bad);
        // A new capture for each text, so a warning from an earlier one cannot pass the check.
        LogCapture log;
        SessionCounter::DayCountCalculation();
        EXPECT_TRUE(log.Contains(Level::Warning, "last session date is not in the form")) << bad;
        EXPECT_EQ(SessionCounter::LastSessionDate(), "03/14/2026 09:30:05") << bad;
        EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 4) << bad;
    }
}

}  // namespace
}  // namespace Vantora::Qarvel
