#pragma once
// EventParameters as a JSON object in parameter order: booleans, integers, doubles and texts as
// the JSON values of the same kind.

#include <nlohmann/json.hpp>

#include "services/analytics/EventParameters.h"

namespace Vantora::Qarvel {

nlohmann::ordered_json ToJson(const EventParameters& parameters);

}  // namespace Vantora::Qarvel
