#pragma once
// The analytics of the level-complete popup's buttons: "LevelIndex" (the session's level index
// + 1) and "LevelTag" first, then the event's own parameters, sent with the funnel flag on.

#include <string>
#include <utility>

#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"

namespace game::level_complete_analytics {

inline Vantora::Qarvel::EventParameters LevelParameters() {
    return LevelEventParameters("LevelIndex");
}

inline void Send(const std::string& eventName,
                 Vantora::Qarvel::EventParameters parameters = LevelParameters()) {
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters(eventName, std::move(parameters), true);
}

}  // namespace game::level_complete_analytics
