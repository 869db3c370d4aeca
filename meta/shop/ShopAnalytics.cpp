/*
 * Reports shop events to analytics. Send turns each call into two events, one under its own name
 * and one under the shared funnel name, both opening with the level tag from LevelParameters.
 */
#include "meta/shop/ShopAnalytics.h"

#include "core/config/LevelIDs.h"
#include "core/level/LevelManager.h"
#include "services/analytics/QV_AnalyticsUtility.h"

namespace game::shop_analytics {

using Vantora::Qarvel::EventParameters;
using Vantora::Qarvel::QV_AnalyticsUtility;

int SessionMoney(bool heaven) {
    const auto& session = LevelManager::Session();
    // Without a session the result is 0, the same as an empty balance.
    if (!session) return 0;
    return heaven ? session->Score() : session->SecondaryScore();
}

EventParameters LevelParameters() {
    EventParameters parameters;
    std::string levelTag;
    // The index is stored from zero and sent from one; without a session the tag is sent empty.
    if (const auto& session = LevelManager::Session())
        levelTag = std::to_string(session->CurrentLevelIndex() + 1) + " " +
                   std::string(ToString(session->CurrentLevelID()));
    parameters.Add("LevelIndex_LevelTag", std::move(levelTag));
    return parameters;
}

void Send(std::string_view eventName, bool heaven, std::string_view extraKey, std::string extraValue,
          std::string funnelItemNoCurrentMoney) {
    EventParameters parameters = LevelParameters();
    parameters.Add("IsHeaven", std::int64_t{heaven ? 1 : 0});
    if (!extraKey.empty()) parameters.Add(extraKey, std::move(extraValue));
    QV_AnalyticsUtility::SendEventWithParameters(std::string(eventName), std::move(parameters), true);

    // Built afresh, as the first set was moved into its event.
    EventParameters funnel = LevelParameters();
    // The funnel name is shared, so the event's own name travels in the value, followed by 1 for
    // heaven or 0.
    funnel.Add("EventName_IsHeaven", std::string(eventName) + (heaven ? " 1" : " 0"));
    funnel.Add("ItemNo_CurrentMoney", std::move(funnelItemNoCurrentMoney));
    QV_AnalyticsUtility::SendEventWithParameters(std::string(kFunnelEvent), std::move(funnel), true);
}

}  // namespace game::shop_analytics
