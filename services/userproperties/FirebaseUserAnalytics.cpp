/*
 * Sends one analytics event for each value milestone passed since the last one sent. The new value
 * is rounded down to a milestone, then the loop steps up from the last sent one, storing each as
 * it goes. Milestones lie further apart as the value grows.
 */
#include "services/userproperties/FirebaseUserAnalytics.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/analytics/IAnalyticManager.h"
#include "services/root/Qarvel.h"
#include "services/userproperties/StoredNumber.h"

namespace Vantora::Qarvel {

double FirebaseUserAnalytics::LastSentEstLTV() {
    if (!_loaded.Get()) {
        // With nothing stored it starts one step below zero, so that a step of 0.001 makes 0.000
        // the first milestone.
        const double stored =
            engine::PlayerPrefs::HasKey(LASTSENTESTLTV) ? ReadStoredNumber(LASTSENTESTLTV, -0.001) : -0.001;
        _lastSentEstLTV = RoundTo3Decimals(stored);
        _loaded = true;
    }
    return _lastSentEstLTV.Get();
}

double FirebaseUserAnalytics::IncreaseAmount(double value) {
    if (value < _0_001_TILL) return 0.001;
    if (value < _0_002_TILL) return 0.002;
    if (value < _0_005_TILL) return 0.005;
    return 0.01;
}

double FirebaseUserAnalytics::ProcessDouble(double value) {
    double r = RoundTo3Decimals(value);
    if (r <= _0_001_TILL) return r;
    // r has three decimals, so r x 1000 is meant to be a whole number; rounding (not truncating)
    // keeps a product such as 1008.9999999999999 (1.009) on its third decimal digit 9.
    const auto d = static_cast<int>(std::llround(r * 1000) % 10);
    if (r <= _0_002_TILL) {
        // Rounds down to an even third decimal: 7 becomes 6.
        if (d % 2 != 0) r -= 0.001;
    } else if (r <= _0_005_TILL) {
        // Rounds down to a third decimal of 0 or 5: 3 loses 0.003 and 7 loses 0.002.
        if (d != 0 && d != 5) r -= 0.001 * (d < 6 ? d : d - 5);
    } else {
        r -= 0.001 * d;
    }
    return RoundTo3Decimals(r);
}

std::string FirebaseUserAnalytics::EventName(double milestone) {
    std::string text = FormatFixed(milestone, 3);
    // A milestone of 0.125 gives the prefix followed by "0f125".
    std::replace(text.begin(), text.end(), '.', 'f');
    return EVENT_PREFIX + text;
}

void FirebaseUserAnalytics::SendAnalyticEstLTVEventAndUpdateLastSent(double value) {
    Qarvel::AnalyticManager().SendEvent(EventName(value), {AnalyticPlatform::Firebase});
    LastSentEstLTV();  // loads before overwriting
    _lastSentEstLTV = value;
    // Saved after every event, so a restart resumes behind the last milestone sent.
    engine::PlayerPrefs::SetString(LASTSENTESTLTV, FormatFixed(value, 3));
    engine::PlayerPrefs::Save();
}

void FirebaseUserAnalytics::SendEstLTVUpdatedEvents(double estLTV) {
    const double target = ProcessDouble(estLTV);
    const double last = LastSentEstLTV();
    double b = RoundTo3Decimals(last + IncreaseAmount(last));
    int sent = 0;
    // A target at or below the last milestone sends nothing. From 0.003 to 0.005 in steps of
    // 0.001, it sends 0.004 and 0.005.
    while (b <= target) {
        // Nothing is scheduled for the rest: the next call picks up from the last stored
        // milestone.
        if (sent == MaxEventsPerCall) {
            engine::log::Warn(
                "Qarvel -> {} value milestones sent in one call; the rest up to {} follow later",
                MaxEventsPerCall, FormatFixed(target, 3));
            return;
        }
        SendAnalyticEstLTVEventAndUpdateLastSent(b);
        ++sent;
        // Rounding each sum stops floating-point error from building up and upsetting the
        // comparison with the target.
        b = RoundTo3Decimals(b + IncreaseAmount(b));
    }
}

}  // namespace Vantora::Qarvel
