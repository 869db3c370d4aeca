#pragma once
// Ad goals and the attribution facade.
//
// Each counted ad show earns goal points (QV_AppTrackingConfig: InterstitialPoint, default 10;
// RewardedPoint, default 25) and may pass a goal threshold (GoalThresholdArray, default
// {250, 400, 600}); each goal that the points reach is sent once per installation as the
// attribution event of its token (AdGoal1ID .. AdGoal3ID), in order, several in one show if the
// points jump past several thresholds. After every goal is sent, counting goes on without events.
// The configuration is the services root's (a new asset's defaults when there is no root);
// thresholds past the third are ignored (there are three goal tokens).
//
// Stored integers (preferences, default 0, written through on every change): "QV_AD_INT_COUNT"
// (counted ad shows: interstitial and rewarded shows count into this one number, so one of each
// leaves it at 2; QV_AD_REW_COUNT() reads the same integer), "AppTrackingAdGoalIndex" (goals
// sent, also the first goal still to check), "AppTrackingAdGoalPoints".
//
// SendAppTrackingAnalyticEvent(token, pairs) tracks one event with the pairs as callback
// parameters, in order; an empty token is logged as
// "Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending " and nothing is sent.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantora::Qarvel {

struct QV_AppTrackingConfig;

class QV_AppTrackingAnalyticUtility {
public:
    QV_AppTrackingAnalyticUtility() = delete;

    enum class AppTrackingAdGoalEventType { AD_Goal_1 = 0, AD_Goal_2 = 1, AD_Goal_3 = 2 };

    static constexpr const char* QV_AD_INT_COUNT_KEY = "QV_AD_INT_COUNT";
    static constexpr const char* AppTrackingAdGoalIndexKey = "AppTrackingAdGoalIndex";
    static constexpr const char* AppTrackingAdGoalPointsKey = "AppTrackingAdGoalPoints";

    static int QV_AD_INT_COUNT();
    static int QV_AD_REW_COUNT();  // the same stored integer as QV_AD_INT_COUNT
    static int AppTrackingAdGoalIndex();
    static int AppTrackingAdGoalPoints();

    static void SetInterstitialAdCount();
    static void SetRewardedAdCount();
    static void CheckAndSendAppTrackingAdGoalEvent();
    static void SendAppTrackingAnalyticEvent(
        const std::string& eventToken, const std::vector<std::pair<std::string, std::string>>& parameters);
    static void IntAttEvent() {}

    // The goal tokens by goal, from the root's configuration.
    static std::map<AppTrackingAdGoalEventType, std::string> appTrackingAdGoalEventMap();

private:
    static const QV_AppTrackingConfig& Config();
    static void AdGoalEvent(int goalIndex);
};

}  // namespace Vantora::Qarvel
