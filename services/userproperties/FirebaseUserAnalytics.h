#pragma once
// Milestone events of the growing estimated ad value: "QV_conv_est_" followed by the milestone
// with three decimals and "." written "f" (0.005 -> "QV_conv_est_0f005", 1.25 ->
// "QV_conv_est_1f250"), sent with no parameters to the event backend alone, each milestone once
// per installation.
//
// The grid coarsens as the value grows: steps of 0.001 below 0.05, 0.002 below 0.1, 0.005 below
// 0.6, then 0.01. SendEstLTVUpdatedEvents(total) snaps the total down onto the grid
// (ProcessDouble) and sends, in ascending order, every grid point above the last recorded
// milestone up to it. Each milestone is recorded as it is sent, in "LastSentEstLTV" (fixed-point
// text with three decimals and "."; default "-0.001", so a fresh installation starts at 0.000),
// and the store is saved at once; the record stands even if the analytics gate drops the event.
//
// Guard: one call sends at most MaxEventsPerCall milestones (logged when reached); the rest follow
// on the next call. A normal total never comes near it (0 to 1.0 is 216 milestones), but a
// corrupt or absurd total would otherwise keep the game in this loop. Rounding to three decimals
// is half to even, the arithmetic in doubles; the third decimal digit that the snapping reads is
// taken from the value x 1000 rounded to a whole number, so 1.009 snaps to 1.00 (truncating
// 1008.999... would read 8 and give the off-grid 1.001).

#include <string>

#include "engine/core/WorldStatic.h"

namespace Vantora::Qarvel {

class FirebaseUserAnalytics {
public:
    FirebaseUserAnalytics() = delete;

    static constexpr double _0_001_TILL = 0.05;
    static constexpr double _0_002_TILL = 0.1;
    static constexpr double _0_005_TILL = 0.6;
    static constexpr const char* LASTSENTESTLTV = "LastSentEstLTV";
    static constexpr const char* EVENT_PREFIX = "QV_conv_est_";
    static constexpr int MaxEventsPerCall = 10000;

    static void SendEstLTVUpdatedEvents(double estLTV);

    // The last milestone recorded (loaded at first use).
    static double LastSentEstLTV();

    // The grid: the value snapped down onto it, and the step after a grid value.
    static double ProcessDouble(double value);
    static double IncreaseAmount(double value);
    // The event name of a milestone.
    static std::string EventName(double milestone);

private:
    static void SendAnalyticEstLTVEventAndUpdateLastSent(double value);

    static inline engine::StaticValue<bool> _loaded{false};
    static inline engine::StaticValue<double> _lastSentEstLTV{-0.001};
};

}  // namespace Vantora::Qarvel
