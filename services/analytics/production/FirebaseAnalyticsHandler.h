#pragma once
// The event backend's adapter: events with typed parameters, user properties and the collection
// switch, all skipped silently until the backend's start-up (FirebaseManager) has succeeded.
//
// Parameters are converted in their order: text stays text, integers are 64-bit, doubles stay
// doubles. A parameter of any other kind (a boolean) drops the whole event for this backend with
// the error "FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object>
// parameters) - Parameter (<key>) type must be string, float, double, int, long"; the other
// backends are not affected. The value overload appends "Value" (the number as a double) last.
//
// A consent flag given before a successful start-up is kept and applied when the start-up
// succeeds, never if it fails. Initialized is raised once the start-up has ended, either way.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/analytics/IAnalyticManager.h"
#include "services/analytics/production/FirebaseManager.h"
#include "services/analytics/sdk/IEventSdk.h"

namespace Vantora::Qarvel::Production {

class FirebaseAnalyticsHandler {
public:
    explicit FirebaseAnalyticsHandler(std::shared_ptr<IEventSdk> sdk) : _sdk(std::move(sdk)) {}

    engine::Event<> Initialized;

    void Initialize();
    bool IsReady() const { return _initialized; }
    void SetConsentStatus(bool consent);
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& label, const EventParameters& parameters);
    void SendEvent(const std::string& label, const EventParameters& parameters, float value);
    void SetUserProperty(const std::string& propertyLabel, const std::string& value);
    void SetUserProperties(const UserPropertyList& properties);
    void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList);
    void SetCustomDimension(const std::string& label, int value, const DimensionMap& dimension);

private:
    void Handle_InitializeFinish(FirebaseInitializeStatus status);
    // The parameters as the SDK takes them, or nullopt (logged) when one has another type.
    std::optional<std::vector<EventParameter>> Convert(const EventParameters& parameters) const;

    std::shared_ptr<IEventSdk> _sdk;
    bool _initialized = false;
    bool initCalled = false;
    std::optional<bool> consentStatus;
    engine::Subscription _finishSubscription;
};

}  // namespace Vantora::Qarvel::Production
