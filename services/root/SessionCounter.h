#pragma once
// Application sessions, counted in the player's preferences:
//
//   "AppSessionCount"      int     sessions counted on this installation (0 before the first)
//   "LastSessionDate"      string  UTC time of the last day change, "MM/dd/yyyy HH:mm:ss"
//                                  ("None" before the first)
//   "ConsecutiveDayCount"  int     later calendar days (UTC) on which a session was counted;
//                                  the first day counts 0 and the count is never reset
//
// - Start() (the services root's start step) counts the first session of the run.
// - OnApplicationPause(true) remembers when the application went to the background (the last
//   pause is kept); OnApplicationPause(false) counts a new session when it was there for 60
//   seconds or more (59.9 s is the same session), and also when no pause came before it in this
//   run. Resumes before Start() count nothing.
// - Every count (SetSessionCount) writes the value, re-evaluates the day count
//   (DayCountCalculation), then raises OnSessionCountChanged synchronously.
// - DayCountCalculation: "None" is replaced by now; when today's UTC date is later than the
//   stored one the day count rises by 1 and now is stored. A stored text that does not parse
//   logs a warning with the reason and is replaced by now; the count is unchanged on that call.
//
// "Now" is the system clock in UTC; tests replace it with SetClock (a 60-second background is
// then a clock step, not a wait). State is per world (reset with it). Main thread only.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/WorldStatic.h"

namespace Vantora::Qarvel {

class SessionCounter {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Clock = std::function<TimePoint()>;

    static constexpr const char* SessionCountKey = "AppSessionCount";
    static constexpr const char* LastSessionDateKey = "LastSessionDate";
    static constexpr const char* ConsecutiveDayCountKey = "ConsecutiveDayCount";
    static constexpr const char* NoDate = "None";
    static constexpr double NewSessionSeconds = 60.0;

    static inline engine::StaticEvent<> OnSessionCountChanged;

    static int SessionCount();
    static void SetSessionCount(int count);
    static std::string LastSessionDate();
    static void SetLastSessionDate(const std::string& date);
    static int ConsecutiveDayCount();
    static void SetConsecutiveDayCount(int count);

    static void Start();
    static bool Started() { return _started; }
    static void OnApplicationPause(bool paused);
    static void DayCountCalculation();

    // The UTC "now" (a test clock when one is set).
    static TimePoint Now();
    static void SetClock(Clock clock) { _clock = std::move(clock); }

    // The stored form of a time, and its strict reading (nullopt when `text` is not one).
    static std::string FormatDate(TimePoint time);
    static std::optional<TimePoint> ParseDate(const std::string& text);

private:
    static inline engine::StaticValue<std::optional<TimePoint>> _pauseTime{};
    static inline engine::StaticValue<bool> _started{false};
    static inline engine::StaticValue<Clock> _clock{};
};

}  // namespace Vantora::Qarvel
