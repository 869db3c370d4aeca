/*
 * Turns Start and TrackEvent calls into one JSON object each and hands it to _file, leaving out
 * optional fields that hold nothing.
 */
#include "services/attribution/sdk/LocalAttributionSdk.h"

namespace Vantora::Qarvel::Production {

using nlohmann::ordered_json;

namespace {

// Starts from object() so that an empty list is written as {} and not null. A repeated key keeps
// its first place and takes its last value: a=1, b=2, a=3 gives {"a":3,"b":2}.
ordered_json Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    ordered_json object = ordered_json::object();
    for (const auto& [key, value] : pairs) object[key] = value;
    return object;
}

}  // namespace

void LocalAttributionSdk::Start(AttributionSdkConfig config) {
    _started = true;
    _file.Append({{"type", "start"}, {"appToken", config.appToken}, {"environment", config.environment}});
}

std::optional<Attribution> LocalAttributionSdk::GetAttribution() const {
    if (!_started) return std::nullopt;
    return Attribution{"local", "Organic", "local-device"};
}

void LocalAttributionSdk::TrackEvent(const AttributionSdkEvent& event) {
    ordered_json line = {{"type", "event"}, {"eventToken", event.eventToken}};
    // Tests presence, not the amount, so a revenue of 0 is still written; amount and currency
    // appear together or not at all.
    if (event.revenue) {
        line["revenue"] = event.revenue->first;
        line["currency"] = event.revenue->second;
    }
    line["callbackParameters"] = Pairs(event.callbackParameters);
    line["partnerParameters"] = Pairs(event.partnerParameters);
    if (!event.transactionId.empty()) line["transactionId"] = event.transactionId;
    if (!event.callbackId.empty()) line["callbackId"] = event.callbackId;
    _file.Append(std::move(line));
}

}  // namespace Vantora::Qarvel::Production
