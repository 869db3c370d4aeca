/*
 * Counts ad shows and goal points in the stored preferences and sends an attribution event when
 * the points reach a goal. A counted show first stores its count and points, then the goal check
 * reads them back, sends the goals that are due and advances the stored goal index. No state is
 * held in memory, so progress carries over between runs. A separate path sends one event with
 * callback parameters and logs failures instead of passing them on.
 */
#include "services/attribution/QV_AppTrackingAnalyticUtility.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/attribution/IAppTrackingManager.h"
#include "services/attribution/QV_AppTrackingConfig.h"
#include "services/root/Qarvel.h"

namespace Vantora::Qarvel {

namespace {

void AddTo(const char* key, int amount) {
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + amount);
}

}  // namespace

// The result refers into the root when there is one, so use it within the call and do not store
// it. Without a root the goal tokens are empty and the default points and thresholds apply.
const QV_AppTrackingConfig& QV_AppTrackingAnalyticUtility::Config() {
    static const QV_AppTrackingConfig defaults;
    engine::Ref<Qarvel> root = Qarvel::Instance();
    return root ? root->QV_AppTrackingConfig : defaults;
}

// Built anew on each call, so it follows the configuration the root holds at that moment.
std::map<QV_AppTrackingAnalyticUtility::AppTrackingAdGoalEventType, std::string>
QV_AppTrackingAnalyticUtility::appTrackingAdGoalEventMap() {
    const QV_AppTrackingConfig& config = Config();
    return {{AppTrackingAdGoalEventType::AD_Goal_1, config.AdGoal1ID},
            {AppTrackingAdGoalEventType::AD_Goal_2, config.AdGoal2ID},
            {AppTrackingAdGoalEventType::AD_Goal_3, config.AdGoal3ID}};
}

int QV_AppTrackingAnalyticUtility::QV_AD_INT_COUNT() {
    return engine::PlayerPrefs::GetInt(QV_AD_INT_COUNT_KEY, 0);
}
int QV_AppTrackingAnalyticUtility::QV_AD_REW_COUNT() {
    return QV_AD_INT_COUNT();
}
int QV_AppTrackingAnalyticUtility::AppTrackingAdGoalIndex() {
    return engine::PlayerPrefs::GetInt(AppTrackingAdGoalIndexKey, 0);
}
int QV_AppTrackingAnalyticUtility::AppTrackingAdGoalPoints() {
    return engine::PlayerPrefs::GetInt(AppTrackingAdGoalPointsKey, 0);
}

void QV_AppTrackingAnalyticUtility::SetInterstitialAdCount() {
    AddTo(QV_AD_INT_COUNT_KEY, 1);
    // The points must be stored before the check, which reads them from the preferences and not
    // from an argument.
    AddTo(AppTrackingAdGoalPointsKey, Config().InterstitialPoint);
    CheckAndSendAppTrackingAdGoalEvent();
}

void QV_AppTrackingAnalyticUtility::SetRewardedAdCount() {
    AddTo(QV_AD_INT_COUNT_KEY, 1);
    AddTo(AppTrackingAdGoalPointsKey, Config().RewardedPoint);
    CheckAndSendAppTrackingAdGoalEvent();
}

void QV_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent() {
    const std::vector<int>& thresholds = Config().GoalThresholdArray;
    const int goals = static_cast<int>(std::min<std::size_t>(thresholds.size(), 3));
    // The index counts goals sent and also names the next goal, which holds only while the
    // thresholds ascend. With index 0, 410 points and the default thresholds, goals 0 and 1 are
    // sent, 600 is not reached and the index ends at 2.
    for (int g = AppTrackingAdGoalIndex(); g < goals; ++g) {
        if (AppTrackingAdGoalPoints() >= thresholds[static_cast<std::size_t>(g)]) {
            AdGoalEvent(g);
            // Advanced only after the send returns. If sending throws, the index stays and the
            // goal is tried again at the next counted show.
            AddTo(AppTrackingAdGoalIndexKey, 1);
        }
    }
}

void QV_AppTrackingAnalyticUtility::AdGoalEvent(int goalIndex) {
    const auto map = appTrackingAdGoalEventMap();
    // goalIndex counts from zero, matching the enum values: 0 finds the token AdGoal1ID.
    const auto it = map.find(static_cast<AppTrackingAdGoalEventType>(goalIndex));
    if (it == map.end()) return;
    Qarvel::AppTrackingManager().TrackEvent(AppTrackingEvent(it->second));
}

void QV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
    const std::string& eventToken, const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (eventToken.empty()) {
        engine::log::Error("Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending {}",
                           eventToken);
        return;
    }
    // Failures derived from std::exception end here, so a failed event does not interrupt the
    // caller.
    try {
        AppTrackingEvent event(eventToken);
        for (const auto& [key, value] : parameters) event.addCallbackParameter(key, value);
        Qarvel::AppTrackingManager().TrackEvent(event);
    } catch (const std::exception& e) {
        engine::log::Error("Send App Tracking Analytic exception - while sending {}", eventToken);
        engine::log::Info("The attribution event {} failed: {}", eventToken, e.what());
    }
}

}  // namespace Vantora::Qarvel
