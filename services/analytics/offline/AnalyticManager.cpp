/*
 * Stands in for the backends by appending to two in-memory lists, one of events and one of user
 * properties. The send forms differ in what they check first, then meet in Record. Custom
 * dimensions and numeric properties pass through PickBucket and land in the same list as plain
 * text properties. Initialize must come first, or nothing is kept.
 */
#include "services/analytics/offline/AnalyticManager.h"

#include "engine/log/Log.h"
#include "services/analytics/NoPlatformErrors.h"
#include "services/analytics/UserPropertyBucket.h"

namespace Vantora::Qarvel::Development {

namespace {

const std::vector<AnalyticPlatform> kParameterFormPlatforms{AnalyticPlatform::Firebase,
                                                            AnalyticPlatform::Facebook};

// Bool is the one kind refused, so a kind added to EventValue would pass unless it is listed here.
bool Supported(const EventValue& value) {
    return !std::holds_alternative<bool>(value);
}

}  // namespace

void AnalyticManager::Record(const std::string& name, const EventParameters& parameters,
                             std::optional<float> value, std::vector<AnalyticPlatform> platforms) {
    // Name and parameters are copied, so a record does not depend on the caller's arguments
    // staying alive.
    _sentEvents.push_back({name, parameters, value, std::move(platforms)});
}

void AnalyticManager::SendEvent(const std::string& eventName,
                                const std::vector<AnalyticPlatform>& platforms) {
    if (!_isInitialized) return;
    if (platforms.empty()) {
        engine::log::Error("{}", kNoPlatformForNameError);
        return;
    }
    Record(eventName, {}, std::nullopt, platforms);
}

void AnalyticManager::SendEvent(const std::string& eventName, float value,
                                const std::vector<AnalyticPlatform>& platforms) {
    if (!_isInitialized) return;
    if (platforms.empty()) {
        engine::log::Error("{}", kNoPlatformForValueError);
        return;
    }
    Record(eventName, {}, value, platforms);
}

void AnalyticManager::SendEvent(const std::string& label, const EventParameters& parameters) {
    if (!_isInitialized) return;
    for (const auto& [key, value] : parameters)
        if (!Supported(value))
            engine::log::Error("SendEvent - Parameter type must be string, float, double, int, long");
    Record(label, parameters, std::nullopt, kParameterFormPlatforms);
}

void AnalyticManager::SendEvent(const std::string& label, const EventParameters& parameters, float value) {
    if (!_isInitialized) return;
    // The check only logs: {a:true, b:1, c:false} gives two lines, for a and c, and the event is
    // still recorded with all three parameters.
    for (const auto& [key, entry] : parameters)
        if (!Supported(entry))
            engine::log::Error(
                "SendEvent with Value - Parameter type must be string, float, double, int, long : {}", key);
    Record(label, parameters, value, kParameterFormPlatforms);
}

void AnalyticManager::SendEvent(const std::string& label, const EventParameters& parameters,
                                const std::vector<AnalyticPlatform>& platforms) {
    if (!_isInitialized) return;
    // This form checks neither the list nor the parameter kinds; an empty list is recorded as it
    // stands.
    Record(label, parameters, std::nullopt, platforms);
}

void AnalyticManager::SetCustomDimension(const std::string& label, int value, const DimensionMap& dimension) {
    if (!_isInitialized) return;
    // With low at 0 and high at 50, 60 is recorded as high and 20 as low, while -5 has no bucket
    // and adds nothing.
    if (auto bucket = PickBucket(value, dimension, label))
        _userProperties.emplace_back(label, std::move(*bucket));
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, int value,
                                      const std::vector<int>& valueList) {
    if (!_isInitialized) return;
    // Here the threshold is the recorded text: 15 against 0, 10, 20 is kept as "10".
    if (auto bucket = PickBucket(value, valueList, propertyLabel))
        _userProperties.emplace_back(propertyLabel, std::move(*bucket));
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, const std::string& value) {
    if (!_isInitialized) return;
    // Appends and never replaces, so setting a label twice leaves two entries in call order, the
    // later one last.
    _userProperties.emplace_back(propertyLabel, value);
}

void AnalyticManager::SetUserProperties(const UserPropertyList& properties) {
    if (!_isInitialized) return;
    for (const auto& property : properties) _userProperties.push_back(property);
}

std::vector<AnalyticManager::SentEvent> AnalyticManager::EventsNamed(const std::string& name) const {
    // The result holds copies and stays valid after ClearRecords, unlike references into
    // SentEvents().
    std::vector<SentEvent> out;
    for (const auto& e : _sentEvents)
        if (e.name == name) out.push_back(e);
    return out;
}

void AnalyticManager::ClearRecords() {
    // Only the records go; the initialised flag stays set, so recording continues without another
    // Initialize.
    _sentEvents.clear();
    _userProperties.clear();
}

}  // namespace Vantora::Qarvel::Development
