/*
 * Copies the parameters one by one into an object created explicitly, so an empty list gives {}
 * and not null.
 */
#include "services/analytics/EventParametersJson.h"

namespace Vantora::Qarvel {

nlohmann::ordered_json ToJson(const EventParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) std::visit([&](const auto& v) { object[key] = v; }, value);
    return object;
}

}  // namespace Vantora::Qarvel
