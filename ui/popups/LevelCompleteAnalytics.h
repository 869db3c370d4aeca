#pragma once
// The analytics of the level-complete popup's buttons: "LevelIndex" (the session's level index
// + 1) and "LevelTag" first, then the event's own parameters, sent with the funnel flag on.

#include <string>
#include <utility>

#include "core/config/LevelIDs.h"
#include "core/level/LevelManager.h"
#include "services/analytics/QV_AnalyticsUtility.h"

namespace game::level_complete_analytics {

inline Vantora::Qarvel::EventParameters LevelParameters() {
    Vantora::Qarvel::EventParameters parameters;
    if (const auto& session = LevelManager::Session()) {
        parameters.Add("LevelIndex", session->CurrentLevelIndex() + 1);
        parameters.Add("LevelTag", std::string(ToString(session->CurrentLevelID())));
    }
    return parameters;
}

inline void Send(const std::string& eventName,
                 Vantora::Qarvel::EventParameters parameters = LevelParameters()) {
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters(eventName, std::move(parameters), true);
}

}  // namespace game::level_complete_analytics
