#pragma once
// The level's place in an analytics event of the screens: the session's level number (index + 1)
// under `indexKey` (each event names it its own way: "LevelIndex", "LevelNumber" or "Level"),
// then "LevelTag"; empty while there is no session. The caller adds the event's own parameters
// after them.

#include <string>
#include <string_view>

#include "core/config/LevelIDs.h"
#include "core/level/LevelManager.h"
#include "services/analytics/EventParameters.h"

namespace game {

inline Vantora::Qarvel::EventParameters LevelEventParameters(std::string_view indexKey) {
    Vantora::Qarvel::EventParameters parameters;
    if (const auto& session = LevelManager::Session()) {
        parameters.Add(indexKey, session->CurrentLevelIndex() + 1);
        parameters.Add("LevelTag", std::string(ToString(session->CurrentLevelID())));
    }
    return parameters;
}

}  // namespace game
