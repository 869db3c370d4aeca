/*
 * Follows the shared start-up in FirebaseManager and turns its result into _initialized, which
 * gates the calls to the SDK. Initialize either reacts to a finished start-up or waits for the
 * event, and both paths meet in Handle_InitializeFinish. Event parameters pass through Convert
 * before they are logged, while bucketed values pass through PickBucket and become user
 * properties.
 */
#include "services/analytics/production/FirebaseAnalyticsHandler.h"

#include "engine/log/Log.h"
#include "services/analytics/UserPropertyBucket.h"

namespace Vantora::Qarvel::Production {

void FirebaseAnalyticsHandler::Initialize() {
    // Guarded so that repeated calls keep a single subscription, and made before the start-up can
    // be triggered below.
    if (!initCalled)
        _finishSubscription = FirebaseManager::OnInitializeFinish.Subscribe(
            [this](FirebaseInitializeStatus status) { Handle_InitializeFinish(status); });
    const FirebaseInitializeStatus status = FirebaseManager::InitializeStatus();
    // A finished start-up has already raised its event, so the subscription alone would wait
    // forever. While the status is Initializing, neither branch runs and the subscription delivers
    // the result.
    if (status == FirebaseInitializeStatus::Initialized ||
        status == FirebaseInitializeStatus::InitializeError)
        Handle_InitializeFinish(status);
    else if (status == FirebaseInitializeStatus::None)
        FirebaseManager::Initialize();
    initCalled = true;
}

void FirebaseAnalyticsHandler::Handle_InitializeFinish(FirebaseInitializeStatus status) {
    if (status == FirebaseInitializeStatus::Initialized) {
        _initialized = true;
        // Applied before Initialized is raised, because that event can release held calls, which
        // must meet the collection setting already in place.
        if (consentStatus) _sdk->SetAnalyticsCollectionEnabled(*consentStatus);
    } else {
        _initialized = false;
    }
    Initialized.Raise();
}

void FirebaseAnalyticsHandler::SetConsentStatus(bool consent) {
    if (_initialized)
        _sdk->SetAnalyticsCollectionEnabled(consent);
    else
        consentStatus = consent;
}

std::optional<std::vector<EventParameter>> FirebaseAnalyticsHandler::Convert(
    const EventParameters& parameters) const {
    std::vector<EventParameter> out;
    // The extra place is for the "Value" entry that the value overload appends.
    out.reserve(parameters.Count() + 1);
    for (const auto& [key, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            out.push_back({key, *text});
        } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            out.push_back({key, *integer});
        } else if (const auto* number = std::get_if<double>(&value)) {
            out.push_back({key, *number});
        } else {
            engine::log::Error(
                "FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object> parameters) "
                "- "
                "Parameter ({}) type must be string, float, double, int, long",
                key);
            // Entries already converted are discarded too, so an event is never sent with part of
            // its parameters.
            return std::nullopt;
        }
    }
    return out;
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& eventName) {
    if (!_initialized) return;
    _sdk->LogEvent(eventName, {});
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& label, const EventParameters& parameters) {
    // Tested before Convert, so a parameter of the wrong type is not reported while the backend is
    // unavailable.
    if (!_initialized) return;
    if (auto converted = Convert(parameters)) _sdk->LogEvent(label, *converted);
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& label, const EventParameters& parameters,
                                         float value) {
    if (!_initialized) return;
    auto converted = Convert(parameters);
    if (!converted) return;
    // Widening keeps the float's exact value, so 0.1f arrives as about 0.10000000149 while 2.5f
    // stays 2.5.
    converted->push_back({"Value", static_cast<double>(value)});
    _sdk->LogEvent(label, *converted);
}

void FirebaseAnalyticsHandler::SetUserProperty(const std::string& propertyLabel, const std::string& value) {
    if (!_initialized) return;
    _sdk->SetUserProperty(propertyLabel, value);
}

void FirebaseAnalyticsHandler::SetUserProperties(const UserPropertyList& properties) {
    if (!_initialized) return;
    for (const auto& [name, value] : properties) _sdk->SetUserProperty(name, value);
}

void FirebaseAnalyticsHandler::SetUserProperty(const std::string& propertyLabel, int value,
                                               const std::vector<int>& valueList) {
    // The bucket is picked even while the backend is unavailable; with no bucket the property is
    // left unchanged.
    auto bucket = PickBucket(value, valueList, propertyLabel);
    if (bucket && _initialized) _sdk->SetUserProperty(propertyLabel, *bucket);
}

void FirebaseAnalyticsHandler::SetCustomDimension(const std::string& label, int value,
                                                  const DimensionMap& dimension) {
    auto bucket = PickBucket(value, dimension, label);
    if (bucket && _initialized) _sdk->SetUserProperty(label, *bucket);
}

}  // namespace Vantora::Qarvel::Production
