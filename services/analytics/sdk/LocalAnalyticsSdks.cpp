/*
 * Turns the calls of the three SDK interfaces into JSON objects, and each recording method appends
 * one line to its own class's file. The first member is a "type" tag, so a reader can tell the
 * lines of one file apart. Little state is kept beside the files: the event SDK's log level and
 * the app-events SDK's initialised flag. No method checks that an initialising call came first,
 * and the switches are only recorded, so events sent after a switch is turned off are still
 * appended.
 */
#include "services/analytics/sdk/LocalAnalyticsSdks.h"

#include "services/analytics/EventParametersJson.h"

namespace Vantora::Qarvel::Production {

using nlohmann::ordered_json;

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Each case returns, so only a value outside the enumerators gets here, such as 8 cast to the
    // type.
    return "Unknown";
}

std::string_view ToString(FirebaseLogLevel level) {
    switch (level) {
        case FirebaseLogLevel::Verbose:
            return "Verbose";
        case FirebaseLogLevel::Debug:
            return "Debug";
        case FirebaseLogLevel::Info:
            return "Info";
        case FirebaseLogLevel::Warning:
            return "Warning";
        case FirebaseLogLevel::Error:
            return "Error";
        case FirebaseLogLevel::Assert:
            return "Assert";
    }
    return "Unknown";
}

void LocalDesignEventSdk::Initialize() {
    _file.Append({{"type", "start"}});
}

void LocalDesignEventSdk::SetEnabledEventSubmission(bool enabled) {
    _file.Append({{"type", "eventSubmission"}, {"enabled", enabled}});
}

// Leaves "value" out altogether, so an event without a value differs from one sent with 0.
void LocalDesignEventSdk::NewDesignEvent(const std::string& eventName) {
    _file.Append({{"type", "designEvent"}, {"event", eventName}});
}

void LocalDesignEventSdk::NewDesignEvent(const std::string& eventName, float value) {
    // JSON numbers are held as double, so the float is widened: 0.1f is recorded as about
    // 0.100000001.
    _file.Append({{"type", "designEvent"}, {"event", eventName}, {"value", value}});
}

void LocalDesignEventSdk::SetCustomDimension(int slot, const std::string& value) {
    _file.Append({{"type", "customDimension"}, {"slot", slot}, {"value", value}});
}

void LocalEventSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // The continuation runs before this method returns, so the caller must be ready for its result
    // by then. Calling an empty std::function would throw, hence the test.
    if (continuation) continuation(DependencyStatus::Available);
}

void LocalEventSdk::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    // Starting from an explicit object makes an event without parameters record {} instead of
    // null.
    ordered_json object = ordered_json::object();
    // The generic lambda assigns each alternative with its own type, which keeps integers and
    // doubles distinct. A repeated name overwrites the earlier value in its old place: a=1, b=2,
    // a=3 gives {"a":3,"b":2}.
    for (const auto& p : parameters) std::visit([&](const auto& v) { object[p.name] = v; }, p.value);
    _file.Append({{"type", "event"}, {"event", name}, {"parameters", std::move(object)}});
}

void LocalEventSdk::SetUserProperty(const std::string& name, const std::string& value) {
    _file.Append({{"type", "userProperty"}, {"name", name}, {"value", value}});
}

void LocalEventSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    _file.Append({{"type", "collectionEnabled"}, {"enabled", enabled}});
}

void LocalEventSdk::SetLogLevel(FirebaseLogLevel level) {
    _logLevel = level;
    _file.Append({{"type", "logLevel"}, {"level", std::string(ToString(level))}});
}

void LocalAppEventsSdk::Init(std::function<void()> onInitComplete) {
    // Set before the callback runs, so a callback that asks IsInitialized() gets true and its own
    // events land after the "init" line.
    _initialized = true;
    _file.Append({{"type", "init"}});
    if (onInitComplete) onInitComplete();
}

void LocalAppEventsSdk::ActivateApp() {
    _file.Append({{"type", "activateApp"}});
}

void LocalAppEventsSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                    const EventParameters& parameters) {
    ordered_json line = {{"type", "appEvent"}, {"event", name}};
    // Tests whether a value is present, not what it is, so a sum of 0 is still recorded. It is
    // added before the parameters because members keep insertion order.
    if (valueToSum) line["valueToSum"] = *valueToSum;
    line["parameters"] = ToJson(parameters);
    _file.Append(std::move(line));
}

void LocalAppEventsSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
    _file.Append({{"type", "advertiserIdCollection"}, {"enabled", enabled}});
}

}  // namespace Vantora::Qarvel::Production
