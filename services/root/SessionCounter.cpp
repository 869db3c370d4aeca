/*
 * Counts sessions and days in PlayerPrefs and keeps the time of the last pause in memory. Start()
 * and a long enough absence both go through SetSessionCount, which stores the count, brings the
 * day count up to date and then raises the change event. The last date is stored as text, written
 * by FormatDate and read back by ParseDate, both in UTC. Resumes count only after Start().
 */
#include "services/root/SessionCounter.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace Vantora::Qarvel {

namespace {

using namespace std::chrono;

// Reads `count` decimal digits of `text` at `pos`; false when one of them is not a digit.
bool Digits(const std::string& text, std::size_t pos, std::size_t count, int& value) {
    // The caller must make sure that the text reaches pos + count; there is no bounds check here.
    // Signs and blanks are refused like other non-digits.
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

int SessionCounter::SessionCount() {
    return engine::PlayerPrefs::GetInt(SessionCountKey, 0);
}

// The event comes last, so listeners read the new session and day counts. It is raised even when
// the count is the same as before.
void SessionCounter::SetSessionCount(int count) {
    engine::PlayerPrefs::SetInt(SessionCountKey, count);
    DayCountCalculation();
    OnSessionCountChanged.Raise();
}

std::string SessionCounter::LastSessionDate() {
    return engine::PlayerPrefs::GetString(LastSessionDateKey, NoDate);
}

void SessionCounter::SetLastSessionDate(const std::string& date) {
    engine::PlayerPrefs::SetString(LastSessionDateKey, date);
}

int SessionCounter::ConsecutiveDayCount() {
    return engine::PlayerPrefs::GetInt(ConsecutiveDayCountKey, 0);
}

void SessionCounter::SetConsecutiveDayCount(int count) {
    engine::PlayerPrefs::SetInt(ConsecutiveDayCountKey, count);
}

void SessionCounter::Start() {
    _started = true;
    SetSessionCount(SessionCount() + 1);
}

// A pause is noted even before Start(), but a resume before it counts nothing, which leaves the
// run's first session to Start().
void SessionCounter::OnApplicationPause(bool paused) {
    if (paused) {
        _pauseTime = Now();
        return;
    }
    if (!_started) return;
    // Without a pause this run, the time away is unknown and counts as a new session.
    const auto& pauseTime = _pauseTime.Get();
    // The test for a missing pause time must stay first, as the right side dereferences it. An
    // absence of exactly NewSessionSeconds already counts.
    if (!pauseTime || duration<double>(Now() - *pauseTime).count() >= NewSessionSeconds)
        SetSessionCount(SessionCount() + 1);
}

// Adds at most one day per call, and only when the UTC date is later than the stored one: from
// 03/01 23:59:00 to 03/02 00:01:00 adds one after two minutes.
void SessionCounter::DayCountCalculation() {
    const TimePoint now = Now();
    // On the first run the date becomes now, so the comparison below finds the same day and the
    // count stays.
    if (LastSessionDate() == NoDate) SetLastSessionDate(FormatDate(now));
    const std::string stored = LastSessionDate();
    const std::optional<TimePoint> last = ParseDate(stored);
    if (!last) {
        engine::log::Warn(
            "SessionCounter: the stored last session date is not in the form "
            "MM/dd/yyyy HH:mm:ss; it is replaced by now");
        // Storing a readable date keeps the warning from coming back at the next call; the day
        // count is left alone.
        SetLastSessionDate(FormatDate(now));
        return;
    }
    // A later time on the same day, or a clock set back, changes neither the count nor the stored
    // date.
    if (floor<days>(now) > floor<days>(*last)) {
        SetConsecutiveDayCount(ConsecutiveDayCount() + 1);
        SetLastSessionDate(FormatDate(now));
    }
}

// An installed clock takes the place of the system one for pauses and dates alike.
SessionCounter::TimePoint SessionCounter::Now() {
    return _clock.Get() ? _clock.Get()() : system_clock::now();
}

std::string SessionCounter::FormatDate(TimePoint time) {
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    // Flooring drops the fraction of a second, so a time read back can be up to a second earlier
    // than the one written.
    const hh_mm_ss<seconds> clock(floor<seconds>(time - day));
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<SessionCounter::TimePoint> SessionCounter::ParseDate(const std::string& text) {
    // "MM/dd/yyyy HH:mm:ss": 19 characters with the separators at fixed places.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int mo = 0, d = 0, y = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, 0, 2, mo) || !Digits(text, 3, 2, d) || !Digits(text, 6, 4, y) ||
        !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return std::nullopt;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() refuses dates such as 02/30/2024 or month 00. The clock parts need only upper limits,
    // because Digits cannot give a negative number.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace Vantora::Qarvel
